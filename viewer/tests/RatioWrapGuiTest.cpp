#include "viewer/uGLMain.h"

#include "parts/GLGearCogs.h"
#include "parts/Qb3GLObjects.h"
#include "platform/scene/GLRecorder.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Primitives.h"
#include "platform/scene/Renderer.h"
#include "scenes/SceneDispatch.h"
#include "scenes/rides/FlyBoats.h"

#include <QAction>
#include <QScrollBar>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace {

// A point the view draws and how it looks there.
struct TSpot {
  TAffineVector At;  // eye coordinates
  TColorVector Colour;
  GLuint Texture = 0;
};

// Records with every primitive how it is coloured: by its vertices' colours when the colour
// material is on, else by the material's diffuse colour, and with which texture.
class TLookRecorder : public TGLRecorder {
public:
  struct TLook {
    bool ByVertex;
    TColorVector Diffuse;
    GLuint Texture;
  };
  std::vector<TLook> Looks;

  void Begin(GLenum mode) override
  {
    TGLRecorder::Begin(mode);
    Looks.push_back(
        {IsEnabled(GL_COLOR_MATERIAL), MaterialColor(GL_DIFFUSE), IsEnabled(GL_TEXTURE_2D) ? BoundTexture() : 0});
  }
};

// Everything the view of the form's scene draws, drawn without display lists so that every
// primitive passes the recorder's Begin.
std::vector<TSpot> SceneLook(TMechFrm &Form)
{
  TLookRecorder Recorder;
  TRenderSettings Settings;
  Settings.UseDisplayLists = false;
  DrawScene(*Form.SceneBase, Form.GLCamera, Settings);
  const std::vector<TRecordedPrimitive> &Primitives = Recorder.Primitives();
  EXPECT_EQ(Primitives.size(), Recorder.Looks.size());
  std::vector<TSpot> Spots;
  for (size_t i = 0; i < Primitives.size() && i < Recorder.Looks.size(); ++i) {
    const TLookRecorder::TLook &Look = Recorder.Looks[i];
    for (const TRecordedVertex &V : Primitives[i].Vertices)
      Spots.push_back({V.World, Look.ByVertex ? V.Color : Look.Diffuse, Look.Texture});
  }
  return Spots;
}

// Scene units. A jump moves a rider or an arm by a unit or more; a faceted pulley turning with
// the ride may stand a fraction of a facet off a symmetric pose, which moves its corners less
// than this and is not seen.
constexpr float kNear = 0.4f;
constexpr float kCell = 0.5f;

std::int64_t CellKey(int X, int Y, int Z)
{
  const std::int64_t Offset = 1 << 20;
  return ((X + Offset) << 42) | ((Y + Offset) << 21) | (Z + Offset);
}

int CellOf(float Value)
{
  return int(std::floor(Value / kCell));
}

bool SameLook(const TSpot &A, const TSpot &B)
{
  if (VectorDistance(A.At, B.At) > kNear || A.Texture != B.Texture)
    return false;
  for (int c = 0; c < 4; ++c)
    if (std::fabs(A.Colour[c] - B.Colour[c]) > 1e-3f)
      return false;
  return true;
}

// How many spots of A have no spot of B that looks the same at the same place.
int Unmatched(const std::vector<TSpot> &A, const std::vector<TSpot> &B)
{
  std::unordered_map<std::int64_t, std::vector<const TSpot *>> Grid;
  for (const TSpot &S : B)
    Grid[CellKey(CellOf(S.At.X), CellOf(S.At.Y), CellOf(S.At.Z))].push_back(&S);
  int Missing = 0;
  for (const TSpot &S : A) {
    bool Found = false;
    const int X = CellOf(S.At.X), Y = CellOf(S.At.Y), Z = CellOf(S.At.Z);
    // The spot's own cell first, where its match nearly always is.
    for (int dx : {0, -1, 1})
      for (int dy : {0, -1, 1})
        for (int dz : {0, -1, 1}) {
          if (Found)
            break;
          const auto Cell = Grid.find(CellKey(X + dx, Y + dy, Z + dz));
          if (Cell == Grid.end())
            continue;
          for (const TSpot *Other : Cell->second)
            if (SameLook(S, *Other)) {
              Found = true;
              break;
            }
        }
    Missing += Found ? 0 : 1;
  }
  return Missing;
}

struct TEmptySettings {
  TEmptySettings() { QSettings(QSettings::IniFormat, QSettings::UserScope, "Vorlen", "WhirlaneRides").clear(); }
};

// The user scrubs to the end of the range, starts, and the cadencer's step just past the end
// wraps the phase. What the view then draws is what it drew at the end of the range: whatever
// turned, it stands in a pose that looks the same, its copies taking each other's places, and
// nothing jumps.
void ExpectNothingJumpsAtTheWrap(TMechFrm &Form, double &Clock)
{
  Form.GLHsb->setValue(Form.GLHsb->maximum());
  const std::vector<TSpot> AtEnd = SceneLook(Form);

  Form.StartBtnClick();
  Clock += 0.01 / Form.Animation().Speed();  // a hundredth of a degree
  Form.Cadencer.Progress();
  Form.StopBtnClick();
  ASSERT_LT(Form.Animation().Phase(), 1) << "the phase wrapped";
  const std::vector<TSpot> AfterWrap = SceneLook(Form);

  ASSERT_EQ(AtEnd.size(), AfterWrap.size());
  EXPECT_EQ(Unmatched(AtEnd, AfterWrap), 0) << "range " << Form.Animation().Range();
  EXPECT_EQ(Unmatched(AfterWrap, AtEnd), 0);
}

// The viewer screen on a 768-line screen, its cadencer on a clock the test steps.
class RatioWrap : public ::testing::Test {
protected:
  RatioWrap()
  {
    Form.SetScreenHeight(768);
    Form.Cadencer.SetClock([this] { return Clock; });
  }

  TEmptySettings Empty;
  TMechFrm Form;
  double Clock = 0;
};

// Every ride with a ratio menu, at every ratio chosen from it.
TEST_F(RatioWrap, NothingJumpsAtTheWrapAtAnyRatio)
{

  for (int T = 1; T <= MechTypeCount; ++T) {
    if (!MechDispatch(T).SetRatio)
      continue;
    Form.SelectMechanism(T);
    for (int Ratio = 1; Ratio <= 4; ++Ratio) {
      SCOPED_TRACE(testing::Message() << MechTypeInfo(T).PageName << " at ratio " << Ratio);
      Form.Pulleys[Ratio - 1]->trigger();
      ASSERT_EQ(Form.Animation().PulleyRatio(), Ratio);
      ExpectNothingJumpsAtTheWrap(Form, Clock);
    }
  }
}

// Rides whose gear train shows when the user turns "Show complete assembly" off, over several
// wraps in a row: a gear driven slower than the range's whole turns ends the cycle by whole
// teeth, and what rocks comes back to where the cycle began.
TEST_F(RatioWrap, NothingJumpsAtTheWrapWithTheAssemblyHidden)
{

  const struct {
    int Type;
    bool Shown;
  } Cases[] = {{3, false}, {3, true}};
  for (const auto &Case : Cases) {
    Form.SelectMechanism(Case.Type);
    if (Form.ShowParts1->isChecked() != Case.Shown)
      Form.ShowParts1->trigger();
    ASSERT_EQ(Form.ShowParts1->isChecked(), Case.Shown);
    for (int Wrap = 1; Wrap <= 3; ++Wrap) {
      SCOPED_TRACE(testing::Message() << MechTypeInfo(Case.Type).PageName << " assembly shown " << Case.Shown
                                      << ", wrap " << Wrap);
      ExpectNothingJumpsAtTheWrap(Form, Clock);
    }
  }
}

// A point of Node's own in the scene root's coordinates.
TVector4f InRoot(const TGLBaseObject &Root, const TGLBaseObject &Node, const TVector4f &Point)
{
  return Root.AbsoluteToLocal(Node.LocalToAbsolute(Point));
}

// Seen from above, the distance from P to the segment A..B.
float PlanDistance(const TVector4f &P, const TVector4f &A, const TVector4f &B)
{
  const float Dx = B.X - A.X, Dz = B.Z - A.Z;
  const float Length2 = Dx * Dx + Dz * Dz;
  const float t = Length2 > 0 ? std::clamp(((P.X - A.X) * Dx + (P.Z - A.Z) * Dz) / Length2, 0.0f, 1.0f) : 0;
  return std::hypot(P.X - A.X - t * Dx, P.Z - A.Z - t * Dz);
}

// An upright the lever and the coil turn beside, and the radius of what it carries at their
// height. Seen from above: the lever and the coil run at the height of both uprights, so a gap
// in the plan is a gap in the scene.
struct TUpright {
  const char *Name;
  const TGLBaseObject *Node;
  float Radius;
};

float LeverClearance(const TGLBaseObject &Root, const TLinkage &Lever, const TUpright &Upright)
{
  const TVector4f Axis = InRoot(Root, *Upright.Node, {0, 0, 0, 1});
  const TVector4f From = InRoot(Root, Lever, {0, 0, 0, 1});
  const TVector4f To = InRoot(Root, Lever, {Lever.Length, 0, 0, 1});
  return PlanDistance(Axis, From, To) - Lever.EndRadius - Upright.Radius;
}

float CoilClearance(const TGLBaseObject &Root, const TGLPipe &Coil, const TUpright &Upright)
{
  const TVector4f Axis = InRoot(Root, *Upright.Node, {0, 0, 0, 1});
  const TGLPathNodes &Nodes = Coil.Nodes();
  float Least = std::numeric_limits<float>::max();
  TVector4f Last = InRoot(Root, Coil, VectorMake(Nodes.Node(0)));
  for (int i = 1; i < Nodes.Count(); ++i) {
    const TVector4f Next = InRoot(Root, Coil, VectorMake(Nodes.Node(i)));
    Least = std::min(Least, PlanDistance(Axis, Last, Next));
    Last = Next;
  }
  return Least - Coil.Radius() - Upright.Radius;
}

// The least of a measure over the run, and where in the run it came.
struct TLeast {
  float Value = std::numeric_limits<float>::max();
  int Cycle = 0;
  float Phase = 0;

  void Take(float V, int AtCycle, float AtPhase)
  {
    if (V < Value)
      *this = {V, AtCycle, AtPhase};
  }
};

std::ostream &operator<<(std::ostream &Out, const TLeast &L)
{
  return Out << L.Value << " in cycle " << L.Cycle << " at phase " << L.Phase;
}

// The flying boats with the assembly hidden, as a pupil watches their gear train for five
// cycles after Start: the crank rocks within its swing and the coil within its stretch, the
// lever and the coil keep clear of the intermediate shaft and the column at every step, and
// nothing jumps at any wrap.
TEST_F(RatioWrap, FlyingBoatsLeverKeepsClearOverFiveCycles)
{
  Form.SelectMechanism(3);
  Form.ShowParts1->trigger();
  ASSERT_FALSE(Form.ShowParts1->isChecked());

  const TGLBaseObject &Root = *Form.SceneBase;
  const TGLBaseObject &Hub = *Root.Children(FlyBoatsHub);
  const TGLBaseObject &Crank = *Root.Children(FlyBoatsCrank);
  const auto &Lever = dynamic_cast<const TLinkage &>(*Crank.Children(FlyBoatsLever));
  const auto &Coil = dynamic_cast<const TGLPipe &>(*Crank.Children(FlyBoatsCoil));
  const auto &Column = dynamic_cast<const TGLCylinder &>(*Hub.Children(FlyBoatsColumn));
  // The intermediate shaft carries a copy of the column's pinion at the lever's height.
  const auto &Pinion = dynamic_cast<const TCog &>(*Hub.Children(FlyBoatsPinion));
  const TUpright Uprights[] = {{"intermediate shaft", Root.Children(FlyBoatsShaft), Pinion.PitchRadius()},
                               {"column", &Column, Column.TopRadius()}};

  // Degrees of phase: a step, and how far short of the range and past it each wrap is looked at.
  constexpr float kStep = 7.3f;
  constexpr float kAtWrap = 1e-3f;
  constexpr float kAngleTol = 1e-3f;
  constexpr float kSwing = 43.2f;
  constexpr float kLeastStretch = 0.736939f;
  constexpr float kStretchTol = 1e-5f;
  // Scene units between a moving part and an upright: a part passing through one comes to 0.
  constexpr float kClearance = 0.2f;

  Form.StartBtnClick();
  const float Range = float(Form.Animation().Range());
  const double Speed = Form.Animation().Speed();
  TLeast Clear[2][2];
  float LeastCrank = 0, MostCrank = 0, LeastStretch = 1, MostStretch = 1;
  int Cycle = 1;
  const auto StepTo = [&](float Phase) {
    Clock += double(Phase - Form.Animation().Phase()) / Speed;
    Form.Cadencer.Progress();
    const float Now = Form.Animation().Phase();
    LeastCrank = std::min(LeastCrank, Crank.TurnAngle());
    MostCrank = std::max(MostCrank, Crank.TurnAngle());
    LeastStretch = std::min(LeastStretch, Coil.Scale().Z());
    MostStretch = std::max(MostStretch, Coil.Scale().Z());
    for (int u = 0; u < 2; ++u) {
      Clear[0][u].Take(LeverClearance(Root, Lever, Uprights[u]), Cycle, Now);
      Clear[1][u].Take(CoilClearance(Root, Coil, Uprights[u]), Cycle, Now);
    }
  };
  for (; Cycle <= 5; ++Cycle) {
    for (float Phase = kStep; Phase < Range - kStep; Phase += kStep)
      StepTo(Phase);
    StepTo(Range - kAtWrap);
    const std::vector<TSpot> BeforeWrap = SceneLook(Form);
    StepTo(Range + kAtWrap);
    ASSERT_LT(Form.Animation().Phase(), 1) << "cycle " << Cycle << " wrapped";
    const std::vector<TSpot> AfterWrap = SceneLook(Form);
    ASSERT_EQ(BeforeWrap.size(), AfterWrap.size());
    EXPECT_EQ(Unmatched(BeforeWrap, AfterWrap), 0) << "wrap after cycle " << Cycle;
    EXPECT_EQ(Unmatched(AfterWrap, BeforeWrap), 0) << "wrap after cycle " << Cycle;
  }

  EXPECT_GT(LeastCrank, -kAngleTol);
  EXPECT_LT(MostCrank, kSwing + kAngleTol);
  EXPECT_GT(LeastStretch, kLeastStretch - kStretchTol);
  EXPECT_LT(MostStretch, 1 + kStretchTol);
  const char *const Parts[] = {"lever", "coil"};
  for (int p = 0; p < 2; ++p)
    for (int u = 0; u < 2; ++u)
      EXPECT_GT(Clear[p][u].Value, kClearance) << Parts[p] << " to the " << Uprights[u].Name << ": " << Clear[p][u];
}

}  // namespace
