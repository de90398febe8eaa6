#include "viewer/uGLMain.h"

#include "platform/scene/GLRecorder.h"
#include "platform/scene/Renderer.h"
#include "scenes/SceneDispatch.h"

#include <QAction>
#include <QScrollBar>
#include <QSettings>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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

// Every ride with a ratio menu, at every ratio chosen from it.
TEST(RatioWrap, NothingJumpsAtTheWrapAtAnyRatio)
{
  TEmptySettings Empty;
  TMechFrm Form;
  Form.SetScreenHeight(768);
  double Clock = 0;
  Form.Cadencer.SetClock([&Clock] { return Clock; });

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
// wraps in a row: a part driven slower than the range's whole turns goes on from where the
// cycle left it.
TEST(RatioWrap, NothingJumpsAtTheWrapWithTheAssemblyHidden)
{
  TEmptySettings Empty;
  TMechFrm Form;
  Form.SetScreenHeight(768);
  double Clock = 0;
  Form.Cadencer.SetClock([&Clock] { return Clock; });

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

}  // namespace
