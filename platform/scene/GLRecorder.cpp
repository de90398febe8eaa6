/*
 * Stands in for the GL back end in tests: each call either changes a mirror of GL state or records
 * geometry, with vertices gathered per Begin/End into primitives that tests read back as vertices
 * or triangles. Most calls go through Do, which runs a state change at once or stores it in the
 * display list being compiled, so CallList replays the same lambdas against whatever state is
 * current at replay. Texture and list allocation, deletion and uploads act at once and are never
 * stored in lists. Misuse such as an unmatched pop or End sets a flag instead of failing.
 */
#include "platform/scene/GLRecorder.h"

#include "platform/scene/GLReleases.h"

#include <cstring>

// Makes itself the current back end for as long as it lives, with a fresh context number so that
// releases aimed at it can be told apart from those of other contexts.
TGLRecorder::TGLRecorder() : FPrevious(&xgl::Backend()), FContextId(xgl::NewContextId())
{
  xgl::SetBackend(this);
}

TGLRecorder::~TGLRecorder()
{
  // Drops any releases still queued for this context before the previous back end returns.
  xgl::ContextDestroyed(FContextId);
  xgl::SetBackend(FPrevious);
}

void TGLRecorder::Do(std::function<void()> command)
{
  // List 0 means no compile is in progress, since GenLists hands out numbers from 1. A stored
  // command reads recorder state when it runs, so a list replays against the matrices and settings
  // current at CallList.
  if (FCompiling != 0) {
    FLists[FCompiling].push_back(command);
    if (FCompileMode != GL_COMPILE_AND_EXECUTE)
      return;
  }
  command();
}

std::vector<TMatrix4f> &TGLRecorder::CurrentStack()
{
  if (FMatrixMode == GL_PROJECTION)
    return FProjection;
  if (FMatrixMode == GL_TEXTURE)
    return FTextureMatrix;
  return FModelView;
}

int TGLRecorder::MatrixDepth() const
{
  // Each stack starts with one matrix that can't be popped, so this counts the pushes still
  // outstanding: one modelview push and nothing else gives 4 - 3 = 1.
  return int(FModelView.size() + FProjection.size() + FTextureMatrix.size()) - 3;
}

void TGLRecorder::Clear()
{
  FPrimitives.clear();
  FUploads.clear();
  FListsCompiled = FListsCalled = FListsDeleted = FTexturesDeleted = 0;
  FUnbalanced = false;
}

TColorVector TGLRecorder::MaterialColor(GLenum pname) const
{
  // Only front values are stored, because Materialfv skips GL_BACK. Unset ones fall back to GL's
  // initial front material, and an unknown name yields a default vector.
  auto found = FState.Material.find(pname);
  if (found != FState.Material.end())
    return found->second;
  static const std::map<GLenum, TColorVector> defaults = {{GL_AMBIENT, {0.2f, 0.2f, 0.2f, 1}},
                                                          {GL_DIFFUSE, {0.8f, 0.8f, 0.8f, 1}},
                                                          {GL_SPECULAR, {0, 0, 0, 1}},
                                                          {GL_EMISSION, {0, 0, 0, 1}}};
  auto fallback = defaults.find(pname);
  return fallback != defaults.end() ? fallback->second : TColorVector{};
}

GLint TGLRecorder::TexGenMode(GLenum coord) const
{
  auto found = FState.TexGen.find(coord);
  return found != FState.TexGen.end() ? found->second : 0;
}

float TGLRecorder::TexParameter(GLuint texture, GLenum pname) const
{
  // -1 marks both an unknown texture and an unset parameter.
  auto texFound = FTexParameters.find(texture);
  if (texFound == FTexParameters.end())
    return -1;
  auto found = texFound->second.find(pname);
  return found != texFound->second.end() ? found->second : -1;
}

TVector4f TGLRecorder::LightParameter(GLenum light, GLenum pname) const
{
  auto found = FState.Lights.find({light, pname});
  return found != FState.Lights.end() ? found->second : TVector4f{};
}

std::vector<TRecordedVertex> TGLRecorder::Vertices() const
{
  std::vector<TRecordedVertex> all;
  for (const TRecordedPrimitive &p : FPrimitives)
    all.insert(all.end(), p.Vertices.begin(), p.Vertices.end());
  return all;
}

std::vector<std::array<TRecordedVertex, 3>> TGLRecorder::Triangles() const
{
  std::vector<std::array<TRecordedVertex, 3>> result;
  // Trailing vertices that don't complete a triangle are dropped, so seven GL_TRIANGLES vertices
  // give two triangles. Point and line modes give none.
  for (const TRecordedPrimitive &p : FPrimitives) {
    const auto &v = p.Vertices;
    const size_t n = v.size();
    switch (p.Mode) {
    case GL_TRIANGLES:
      for (size_t i = 0; i + 2 < n; i += 3)
        result.push_back({v[i], v[i + 1], v[i + 2]});
      break;
    case GL_TRIANGLE_STRIP:
      // Odd triangles swap their first two vertices to keep one winding: a strip of 0,1,2,3 gives
      // (0,1,2) and (2,1,3).
      for (size_t i = 0; i + 2 < n; ++i)
        result.push_back(i % 2 == 0 ? std::array{v[i], v[i + 1], v[i + 2]} : std::array{v[i + 1], v[i], v[i + 2]});
      break;
    case GL_TRIANGLE_FAN:
    case GL_POLYGON:
      // Fans from the first vertex: five vertices give (0,1,2), (0,2,3) and (0,3,4).
      for (size_t i = 1; i + 1 < n; ++i)
        result.push_back({v[0], v[i], v[i + 1]});
      break;
    case GL_QUADS:
      // Each quad splits along its 0-2 diagonal.
      for (size_t i = 0; i + 3 < n; i += 4) {
        result.push_back({v[i], v[i + 1], v[i + 2]});
        result.push_back({v[i], v[i + 2], v[i + 3]});
      }
      break;
    case GL_QUAD_STRIP:
      // Quad strip pairs advance by two, so vertices 0..3 form the quad 0,1,3,2, which splits into
      // (0,1,3) and (0,3,2).
      for (size_t i = 0; i + 3 < n; i += 2) {
        result.push_back({v[i], v[i + 1], v[i + 3]});
        result.push_back({v[i], v[i + 3], v[i + 2]});
      }
      break;
    default:
      break;
    }
  }
  return result;
}

void TGLRecorder::Begin(GLenum mode)
{
  Do([this, mode] {
    // A nested Begin is flagged but still opens a new primitive. That primitive takes the
    // selection name current when it begins.
    if (FInBegin)
      FUnbalanced = true;
    FInBegin = true;
    FPrimitives.push_back({mode, {}, FName});
  });
}

void TGLRecorder::End()
{
  Do([this] {
    if (!FInBegin)
      FUnbalanced = true;
    // Clearing the flag makes vertices of the next primitive report no texture coordinate until
    // TexCoord2f runs again. S and T keep their last values.
    FInBegin = false;
    FTexCoordGiven = false;
  });
}

void TGLRecorder::Vertex3f(GLfloat x, GLfloat y, GLfloat z)
{
  Do([this, x, y, z] {
    // A vertex outside Begin/End is flagged and dropped.
    if (!FInBegin) {
      FUnbalanced = true;
      return;
    }
    const TAffineVector p{x, y, z};
    // World uses the modelview top at the time the command runs.
    FPrimitives.back().Vertices.push_back(
        {p, TransformPoint(FModelView.back(), p), FState.Normal, FS, FT, FTexCoordGiven, FState.Color});
  });
}

void TGLRecorder::Normal3f(GLfloat x, GLfloat y, GLfloat z)
{
  Do([this, x, y, z] { FState.Normal = {x, y, z}; });
}

void TGLRecorder::TexCoord2f(GLfloat s, GLfloat t)
{
  Do([this, s, t] {
    FS = s;
    FT = t;
    FTexCoordGiven = true;
  });
}

void TGLRecorder::Color4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
  Do([this, r, g, b, a] { FState.Color = {r, g, b, a}; });
}

void TGLRecorder::Materialfv(GLenum face, GLenum pname, const GLfloat *params)
{
  // The parameters are read now, since the pointer need not outlive the call when the command is
  // stored in a list. Shininess reads only the first value.
  const TColorVector value{params[0], pname == GL_SHININESS ? 0 : params[1], pname == GL_SHININESS ? 0 : params[2],
                           pname == GL_SHININESS ? 0 : params[3]};
  Do([this, face, pname, value] {
    // GL_FRONT and GL_FRONT_AND_BACK both update the one recorded front material.
    if (face == GL_BACK)
      return;
    if (pname == GL_SHININESS)
      FState.Shininess = value.X;
    else if (pname == GL_AMBIENT_AND_DIFFUSE)
      FState.Material[GL_AMBIENT] = FState.Material[GL_DIFFUSE] = value;
    else
      FState.Material[pname] = value;
  });
}

void TGLRecorder::Materialf(GLenum face, GLenum pname, GLfloat param)
{
  Do([this, face, pname, param] {
    // The scalar form records only shininess.
    if (face != GL_BACK && pname == GL_SHININESS)
      FState.Shininess = param;
  });
}

void TGLRecorder::Enable(GLenum cap)
{
  Do([this, cap] { FState.Enabled.insert(cap); });
}

void TGLRecorder::Disable(GLenum cap)
{
  Do([this, cap] { FState.Enabled.erase(cap); });
}

void TGLRecorder::PushAttrib(GLbitfield)
{
  // The mask is ignored and every field of TState is saved. The matrices, lists and texture
  // parameters are not part of it.
  Do([this] { FAttribStack.push_back(FState); });
}

void TGLRecorder::PopAttrib()
{
  Do([this] {
    if (FAttribStack.empty()) {
      FUnbalanced = true;
      return;
    }
    FState = FAttribStack.back();
    FAttribStack.pop_back();
  });
}

void TGLRecorder::MatrixMode(GLenum mode)
{
  Do([this, mode] { FMatrixMode = mode; });
}

void TGLRecorder::PushMatrix()
{
  Do([this] {
    auto &stack = CurrentStack();
    // Pushing duplicates the top, as GL does.
    stack.push_back(stack.back());
  });
}

void TGLRecorder::PopMatrix()
{
  Do([this] {
    auto &stack = CurrentStack();
    // The bottom matrix always stays, so back() is valid for the other calls. An extra pop is
    // flagged instead.
    if (stack.size() <= 1) {
      FUnbalanced = true;
      return;
    }
    stack.pop_back();
  });
}

void TGLRecorder::LoadIdentity()
{
  Do([this] { CurrentStack().back() = TMatrix4f(); });
}

void TGLRecorder::LoadMatrixf(const GLfloat *m)
{
  TMatrix4f matrix;
  // The matrix is copied before Do for the same reason as in Materialfv: a stored command must not
  // hold the caller's pointer.
  std::memcpy(matrix.m, m, sizeof matrix.m);
  Do([this, matrix] { CurrentStack().back() = matrix; });
}

void TGLRecorder::MultMatrixf(const GLfloat *m)
{
  TMatrix4f matrix;
  std::memcpy(matrix.m, m, sizeof matrix.m);
  Do([this, matrix] { CurrentStack().back() = Multiply(CurrentStack().back(), matrix); });
}

void TGLRecorder::ColorMaterial(GLenum face, GLenum mode)
{
  Do([this, face, mode] {
    FState.ColorMaterialFace = face;
    FState.ColorMaterialMode = mode;
  });
}

void TGLRecorder::ShadeModel(GLenum mode)
{
  Do([this, mode] { FState.ShadeModel = mode; });
}

void TGLRecorder::LineWidth(GLfloat) {}

void TGLRecorder::FrontFace(GLenum mode)
{
  Do([this, mode] { FState.FrontFace = mode; });
}

void TGLRecorder::CullFace(GLenum mode)
{
  Do([this, mode] { FState.CullFace = mode; });
}

void TGLRecorder::Hint(GLenum, GLenum) {}
void TGLRecorder::BlendFunc(GLenum, GLenum) {}
void TGLRecorder::DepthFunc(GLenum) {}
void TGLRecorder::LightModelfv(GLenum, const GLfloat *) {}
void TGLRecorder::LightModeli(GLenum, GLint) {}

void TGLRecorder::Lightfv(GLenum light, GLenum pname, const GLfloat *params)
{
  // Colours and GL_POSITION take four values, GL_SPOT_DIRECTION three and anything else one. The
  // unused components stay zero.
  const bool vector4 = pname == GL_AMBIENT || pname == GL_DIFFUSE || pname == GL_SPECULAR || pname == GL_POSITION;
  TVector4f value{params[0], 0, 0, 0};
  if (vector4 || pname == GL_SPOT_DIRECTION)
    value = {params[0], params[1], params[2], vector4 ? params[3] : 0};
  Do([this, light, pname, value] {
    // GL keeps positions in eye coordinates.
    FState.Lights[{light, pname}] = pname == GL_POSITION ? Transform(FModelView.back(), value) : value;
  });
}

void TGLRecorder::TexEnvi(GLenum, GLenum pname, GLint param)
{
  Do([this, pname, param] {
    if (pname == GL_TEXTURE_ENV_MODE)
      FState.TexEnvMode = param;
  });
}

void TGLRecorder::TexGeni(GLenum coord, GLenum pname, GLint param)
{
  Do([this, coord, pname, param] {
    if (pname == GL_TEXTURE_GEN_MODE)
      FState.TexGen[coord] = param;
  });
}

void TGLRecorder::TexParameteri(GLenum target, GLenum pname, GLint param)
{
  TexParameterf(target, pname, GLfloat(param));
}

void TGLRecorder::TexParameterf(GLenum, GLenum pname, GLfloat param)
{
  // Applies to the texture bound when the command runs, texture 0 included.
  Do([this, pname, param] { FTexParameters[FState.BoundTexture][pname] = param; });
}

void TGLRecorder::GenTextures(GLsizei n, GLuint *textures)
{
  // Numbers are handed out at once, even during a list compile, from 1 upward and never reused.
  for (GLsizei i = 0; i < n; ++i)
    textures[i] = FNextTexture++;
}

void TGLRecorder::DeleteTextures(GLsizei n, const GLuint *textures)
{
  // Counts n even for handles that were never generated.
  for (GLsizei i = 0; i < n; ++i)
    FTexParameters.erase(textures[i]);
  FTexturesDeleted += n;
}

void TGLRecorder::BindTexture(GLenum, GLuint texture)
{
  Do([this, texture] { FState.BoundTexture = texture; });
}

void TGLRecorder::TexImage2D(GLsizei width, GLsizei height, const void *rgba, bool mipmaps)
{
  const auto *bytes = static_cast<const unsigned char *>(rgba);
  // Copies width*height*4 bytes at once for the texture bound now, so a 2 by 3 image keeps 24
  // bytes.
  FUploads.push_back({FState.BoundTexture, width, height, mipmaps,
                      std::vector<unsigned char>(bytes, bytes + size_t(width) * size_t(height) * 4)});
}

GLuint TGLRecorder::GenLists(GLsizei range)
{
  // The first GenLists(3) returns 1 and reserves 1 to 3, and the next call returns 4.
  const GLuint first = FNextList;
  FNextList += GLuint(range);
  return first;
}

void TGLRecorder::NewList(GLuint list, GLenum mode)
{
  // A NewList inside another is flagged and ignored, which leaves the outer compile running.
  if (FCompiling != 0) {
    FUnbalanced = true;
    return;
  }
  FCompiling = list;
  FCompileMode = mode;
  // Recompiling a number replaces its old commands.
  FLists[list].clear();
  ++FListsCompiled;
}

void TGLRecorder::EndList()
{
  // Always leaves compile mode, even when the call is flagged.
  if (FCompiling == 0)
    FUnbalanced = true;
  FCompiling = 0;
}

void TGLRecorder::CallList(GLuint list)
{
  // The call itself goes through Do, so a list that calls another resolves it at replay and may
  // name a list compiled later.
  Do([this, list] {
    ++FListsCalled;
    auto found = FLists.find(list);
    // GL limits nesting; a list that calls itself stops here.
    if (found == FLists.end() || FCallDepth >= 64)
      return;
    ++FCallDepth;
    const auto commands = found->second;
    for (const auto &command : commands)
      command();
    --FCallDepth;
  });
}

void TGLRecorder::DeleteLists(GLuint list, GLsizei range)
{
  // Only lists that existed are counted.
  for (GLsizei i = 0; i < range; ++i)
    if (FLists.erase(list + GLuint(i)) != 0)
      ++FListsDeleted;
}

void TGLRecorder::Viewport(GLint, GLint, GLsizei, GLsizei) {}

void TGLRecorder::ClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
  Do([this, r, g, b, a] { FState.ClearColor = {r, g, b, a}; });
}

void TGLRecorder::Clear(GLbitfield) {}
void TGLRecorder::SelectBuffer(GLsizei, GLuint *) {}
GLint TGLRecorder::RenderMode(GLenum)
{
  // Reports no selection hits.
  return 0;
}

void TGLRecorder::InitNames()
{
  Do([this] { FName = 0; });
}

void TGLRecorder::PushName(GLuint name)
{
  // No name stack is kept: a push replaces the current name just as a load does.
  Do([this, name] { FName = name; });
}

void TGLRecorder::LoadName(GLuint name)
{
  Do([this, name] { FName = name; });
}

void TGLRecorder::Finish() {}
