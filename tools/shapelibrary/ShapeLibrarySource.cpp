/*
 * Turns a line-based shape library source into categories and library shapes, then writes them in
 * the library's binary layout. ParseLibrarySource passes each non-blank, non-comment line to
 * TParser::Line. Line either opens a category or an entry, or splits an element line into a
 * TElement and builds a TPolygon from it. Elements collect in FElements until the next category or
 * shape line, or Finish, closes the entry. Closing turns the elements into one shape or a group
 * and shifts it so its bounds start at (0, 0). Every mistake throws ELibrarySourceError with a
 * line number, so the first bad line ends the whole parse.
 */
#include "tools/shapelibrary/ShapeLibrarySource.h"

#include "drawing/DrawingGlobals.h"
#include "drawing/ShapeRecord.h"
#include "platform/system/BinaryReader.h"
#include "platform/system/CodePage.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

struct TNamedValue {
  const char *Name;
  int Value;
};

// Colour names accepted besides #RRGGBB. Lookup matches these tables exactly and case-sensitively,
// so "Red" is not a colour.
constexpr TNamedValue kColours[] = {
    {"black", clBlack},   {"white", clWhite},   {"red", clRed},     {"green", clGreen},
    {"blue", clBlue},     {"yellow", clYellow}, {"grey", clGray},   {"silver", clSilver},
    {"maroon", clMaroon}, {"navy", clNavy},     {"olive", clOlive}, {"purple", clPurple},
    {"teal", clTeal},     {"lime", clLime},     {"aqua", clAqua},   {"fuchsia", clFuchsia},
};

constexpr TNamedValue kPenStyles[] = {
    {"solid", int(TPenStyle::psSolid)},
    {"dash", int(TPenStyle::psDash)},
    {"dot", int(TPenStyle::psDot)},
    {"dashdot", int(TPenStyle::psDashDot)},
    {"dashdotdot", int(TPenStyle::psDashDotDot)},
    {"clear", int(TPenStyle::psClear)},
};

constexpr TNamedValue kHatches[] = {
    {"horizontal", int(TBrushStyle::bsHorizontal)}, {"vertical", int(TBrushStyle::bsVertical)},
    {"fdiagonal", int(TBrushStyle::bsFDiagonal)},   {"bdiagonal", int(TBrushStyle::bsBDiagonal)},
    {"cross", int(TBrushStyle::bsCross)},           {"diagcross", int(TBrushStyle::bsDiagCross)},
};

constexpr TNamedValue kLineEnds[] = {
    {"arrow", leArrow}, {"dot", leDot}, {"arrow3q", leArrowThreeQuarter}, {"arrowhalf", leArrowHalf}};

// Scans the table in order and returns the first entry whose name equals name. An unknown name
// gives nullopt, so the caller can report it.
template <size_t N> std::optional<int> Lookup(const TNamedValue (&table)[N], const QString &name)
{
  for (const TNamedValue &entry : table)
    if (name == QLatin1String(entry.Name))
      return entry.Value;
  return std::nullopt;
}

// One element line: its keyword, points, numbers, quoted text and attributes, in order of
// appearance within each kind.
struct TElement {
  QString Keyword;
  std::vector<TMMPoint> Points;
  std::vector<double> Numbers;
  std::optional<QString> Text;
  std::vector<std::pair<QString, QString>> Attributes;
};

// Holds the state of one parse: the current line for errors, the open entry with the line that
// started it, and the elements built for it so far. Line must be called in source order and Finish
// once at the end, or the last entry is never added.
class TParser {
public:
  explicit TParser(TLibrarySource &library) : FLibrary(library) {}
  void Line(int number, const QString &line);
  void Finish();

private:
  [[noreturn]] void Fail(const QString &message) const { throw ELibrarySourceError(FLine, message); }
  TElement Split(const QString &line) const;
  std::unique_ptr<TPolygon> Build(const TElement &element) const;
  void Layout(TPolygon &shape, const TElement &element) const;
  void LayoutText(TPolygon &shape, const TElement &element) const;
  void Apply(TPolygon &shape, const QString &key, const QString &value) const;
  TColor Colour(const QString &value) const;
  void RequireCounts(const TElement &element, size_t points, size_t numbers) const;
  void CloseEntry();

  TLibrarySource &FLibrary;
  int FLine = 0;
  // Line of the open "shape:" line, so an entry with no elements is reported where it began rather
  // than where it was closed.
  int FEntryLine = 0;
  std::unique_ptr<TLibShape> FEntry;
  std::vector<std::unique_ptr<TPolygon>> FElements;
};

void TParser::Line(int number, const QString &line)
{
  FLine = number;
  // A character the code page cannot hold comes back changed from the round trip. The check runs
  // before the line is read, so names and quoted texts are covered too.
  if (AnsiToUnicode(UnicodeToAnsi(line)) != line)
    Fail("the line holds a character that Windows-1252 cannot hold");
  if (line.startsWith("category:")) {
    // A category or shape line first closes the open entry, so that entry stays in the category
    // that was current when it started.
    CloseEntry();
    FLibrary.Categories.append(line.mid(9).trimmed());
  } else if (line.startsWith("shape:")) {
    CloseEntry();
    if (FLibrary.Categories.isEmpty())
      Fail("a shape before the first category");
    FEntry = std::make_unique<TLibShape>();
    // Entries refer to their category by index into Categories, always the latest one; a shape
    // after the second category line gets 1.
    FEntry->Category = int32_t(FLibrary.Categories.size() - 1);
    FEntry->Name = line.mid(6).trimmed();
    FEntryLine = number;
  } else {
    if (!FEntry)
      Fail("an element before the first shape");
    // Any other line is an element of the open entry. It is built now so that its errors carry
    // this line's number.
    FElements.push_back(Build(Split(line)));
  }
}

TElement TParser::Split(const QString &line) const
{
  // A token is either a quoted text, which cannot contain a quote, or a run of non-blanks. Quoted
  // text is taken whole, so the blanks inside it survive.
  static const QRegularExpression token("\"([^\"]*)\"|(\\S+)");
  static const QRegularExpression point("^(-?[0-9.]+),(-?[0-9.]+)$");
  TElement element;
  for (auto it = token.globalMatch(line); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    if (match.capturedStart(1) >= 0) {
      // The two characters backslash and n become a CR LF line break. A second quoted text on the
      // line replaces the first.
      element.Text = match.captured(1).replace("\\n", "\r\n");
      continue;
    }
    const QString word = match.captured(2);
    bool number = false;
    const double value = word.toDouble(&number);
    // The first unquoted token is the keyword, whatever it holds. Each later token is tried as an
    // x,y point, then a plain number, then key=value, and last as a bare attribute with an empty
    // value, such as "bold". For "rect 0,0 20,10 fill=red" this gives two points and one
    // attribute.
    if (element.Keyword.isEmpty())
      element.Keyword = word;
    else if (const QRegularExpressionMatch p = point.match(word); p.hasMatch())
      element.Points.push_back({p.captured(1).toFloat(), p.captured(2).toFloat()});
    else if (number)
      element.Numbers.push_back(value);
    else if (const qsizetype equals = word.indexOf('='); equals > 0)
      element.Attributes.emplace_back(word.left(equals), word.mid(equals + 1));
    else
      element.Attributes.emplace_back(word, QString());
  }
  return element;
}

void TParser::RequireCounts(const TElement &element, size_t points, size_t numbers) const
{
  if (element.Points.size() != points || element.Numbers.size() != numbers)
    Fail(element.Keyword + " takes " + QString::number(points) + " points and " + QString::number(numbers) +
         " numbers");
}

void TParser::Layout(TPolygon &shape, const TElement &element) const
{
  const QString &keyword = element.Keyword;
  const size_t count = element.Points.size();
  // Picks the kind and points from the keyword and checks the counts that kind needs; Build
  // applies the attributes afterwards.
  if (keyword == "polygon" || keyword == "polyline") {
    if (count < (keyword == "polygon" ? 3u : 2u) || !element.Numbers.empty())
      Fail(keyword + " needs more points");
    shape.Kind = keyword == "polygon" ? skPolygon : skPolyline;
    shape.Points = element.Points;
  } else if (keyword == "line") {
    RequireCounts(element, 2, 0);
    shape.Kind = skLine;
    shape.Points = element.Points;
  } else if (keyword == "rect" || keyword == "ellipse") {
    RequireCounts(element, 2, 0);
    shape.Kind = keyword == "rect" ? skRectangle : skEllipse;
    const TMMPoint a = element.Points[0], b = element.Points[1];
    // The corners may come in either order because they are sorted into left, top, right and
    // bottom. So "rect 20,10 0,0" gives the same box as "rect 0,0 20,10".
    shape.SetFromRect({std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)}, BaseScale);
  } else if (keyword == "curve" || keyword == "closedcurve") {
    // A chain is a start point plus three points for each segment: 4, 7 or 10 points are accepted,
    // 3 or 5 are not.
    if (count < 4 || (count - 1) % 3 != 0 || !element.Numbers.empty())
      Fail(keyword + " takes 3n + 1 points");
    if (keyword == "closedcurve" && !(element.Points.front() == element.Points.back()))
      Fail("a closed curve ends where it begins");
    shape.Kind = keyword == "curve" ? skOpenChain : skClosedChainConverted;
    shape.Points = element.Points;
  } else if (keyword == "regular") {
    RequireCounts(element, 1, 2);
    const double radius = element.Numbers[0], sides = element.Numbers[1];
    // The number of sides must be a whole number of at least 3 and the radius must be positive, so
    // 6.5 sides or radius 0 fail.
    if (sides < 3 || sides != std::floor(sides) || radius <= 0)
      Fail("a regular polygon has 3 or more sides and a radius");
    shape.Kind = skPolygon;
    for (int i = 0; i < int(sides); ++i) {
      // The angle starts at minus a quarter turn, so corner 0 lies one radius from the centre
      // along y. With "regular 20,20 10 6", corner 0 is at (20, 10) and corner 3 at (20, 30).
      const double angle = 2 * M_PI * i / sides - M_PI / 2;
      shape.Points.push_back({float(element.Points[0].X + radius * std::cos(angle)),
                              float(element.Points[0].Y + radius * std::sin(angle))});
    }
  } else if (keyword == "text") {
    LayoutText(shape, element);
  } else
    Fail("unknown element \"" + keyword + "\"");
}

void TParser::LayoutText(TPolygon &shape, const TElement &element) const
{
  if (element.Points.size() != 1 || !element.Text || element.Text->isEmpty())
    Fail("text takes one point and a quoted text");
  shape.Kind = skText;
  shape.Text = *element.Text;
  // Black by default; a pen attribute applied later replaces it.
  shape.Font.SetColor(clBlack);
}

// The four corners of the text box from its top-left corner, as the editor measures a new text at
// zoom x1: font metrics in screen pixels over the base scale.
void PlaceTextBox(TPolygon &shape, TMMPoint p)
{
  // The width is that of the widest line and the height is the font height times the number of
  // lines. Both are rounded up to whole pixels and then divided by BaseScale to give millimetres.
  const QStringList lines = shape.Text.split("\r\n");
  double width = 0;
  for (const QString &line : lines)
    width = std::max(width, TextWidth(shape.Font, line));
  const float w = float(std::ceil(width) / BaseScale);
  const float h = float(std::ceil(FontMetrics(shape.Font).Height * lines.size()) / BaseScale);
  // The corners run top-left, bottom-left, bottom-right, top-right, starting at p.
  shape.Points = {p, {p.X, p.Y + h}, {p.X + w, p.Y + h}, {p.X + w, p.Y}};
}

// Sets ok to false when a value does not parse, and Fail then reports both the value and the key.
// Attributes are applied in source order, so a later value for the same key overrides an earlier
// one.
void TParser::Apply(TPolygon &shape, const QString &key, const QString &value) const
{
  bool ok = true;
  // For a text, pen colours the font instead of the pen. This depends on Kind, which is why Build
  // lays out the element before it applies attributes.
  if (key == "pen" && shape.Kind == skText)
    shape.Font.SetColor(Colour(value));
  else if (key == "pen")
    shape.Pen.Color = Colour(value);
  else if (key == "width")
    shape.Pen.Width = value.toInt(&ok);
  else if (key == "style") {
    const std::optional<int> style = Lookup(kPenStyles, value);
    ok = style.has_value();
    shape.Pen.Style = TPenStyle(style.value_or(0));
  } else if (key == "fill") {
    if (value == "none")
      shape.Brush.SetStyle(TBrushStyle::bsClear);
    else
      shape.Brush.SetColor(Colour(value));
  } else if (key == "hatch") {
    const std::optional<int> hatch = Lookup(kHatches, value);
    ok = hatch.has_value();
    shape.Brush.SetStyle(TBrushStyle(hatch.value_or(0)));
  } else if (key == "end") {
    const std::optional<int> end = Lookup(kLineEnds, value);
    ok = end.has_value();
    shape.LineEnd = uint8_t(end.value_or(0));
  } else if (key == "size") {
    const int size = value.toInt(&ok);
    // The font size must be a whole number from 1 to 200.
    ok = ok && size > 0 && size <= 200;
    shape.Font.SetSize(size);
  } else if (key == "bold")
    shape.Font.SetStyle(TFontStyle::fsBold, true);
  else
    Fail("unknown attribute \"" + key + "\"");
  if (!ok)
    Fail("bad value \"" + value + "\" for " + key);
}

TColor TParser::Colour(const QString &value) const
{
  // Names are tried before the hex form. "#102030" gives RGB(0x10, 0x20, 0x30); "mauve" or
  // "#12345" fail.
  if (const std::optional<int> named = Lookup(kColours, value))
    return *named;
  static const QRegularExpression hex("^#([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})$");
  const QRegularExpressionMatch match = hex.match(value);
  if (!match.hasMatch())
    Fail("unknown colour \"" + value + "\"");
  return RGB(match.captured(1).toInt(nullptr, 16), match.captured(2).toInt(nullptr, 16),
             match.captured(3).toInt(nullptr, 16));
}

std::unique_ptr<TPolygon> TParser::Build(const TElement &element) const
{
  // The order matters. Layout sets Kind, which Apply reads for pen. The attributes set the font
  // size and weight that PlaceTextBox measures. Bounds come last, from the final points.
  auto shape = std::make_unique<TPolygon>();
  Layout(*shape, element);
  for (const auto &[key, value] : element.Attributes)
    Apply(*shape, key, value);
  // After the attributes, which set the size and weight.
  if (shape->Kind == skText)
    PlaceTextBox(*shape, element.Points[0]);
  shape->UpdateBounds(BaseScale);
  return shape;
}

// Smallest box that holds the bounds of every shape. The list must not be empty, which CloseEntry
// checks before calling.
TMMRect UnionOf(const std::vector<std::unique_ptr<TPolygon>> &shapes)
{
  TMMRect box = shapes.front()->MMBounds;
  for (const auto &shape : shapes) {
    box.Left = std::min(box.Left, shape->MMBounds.Left);
    box.Top = std::min(box.Top, shape->MMBounds.Top);
    box.Right = std::max(box.Right, shape->MMBounds.Right);
    box.Bottom = std::max(box.Bottom, shape->MMBounds.Bottom);
  }
  return box;
}

// Shifts points and bounds together, and recurses into children so a group's parts move with its
// box.
void MoveBy(TPolygon &shape, float dx, float dy)
{
  for (TMMPoint &p : shape.Points)
    p = {p.X + dx, p.Y + dy};
  shape.MMBounds = {shape.MMBounds.Left + dx, shape.MMBounds.Top + dy, shape.MMBounds.Right + dx,
                    shape.MMBounds.Bottom + dy};
  for (const auto &child : shape.Children)
    MoveBy(*child, dx, dy);
}

// Does nothing when no entry is open, so the first category line, and Finish on a source without
// shapes, pass through.
void TParser::CloseEntry()
{
  if (!FEntry)
    return;
  if (FElements.empty())
    throw ELibrarySourceError(FEntryLine, "the shape \"" + FEntry->Name + "\" has no elements");
  // The box is taken before the elements are moved out. In the Tab example, a polygon spanning
  // 10,10 to 30,16 and a line from 10,10 to 30,10 give box 10,10,30,16. Shifting by -10,-10 then
  // yields bounds 0,0,20,6.
  const TMMRect box = UnionOf(FElements);
  // A single element becomes the entry's shape itself; several become the children of a group
  // whose bounds are their union.
  if (FElements.size() == 1)
    FEntry->Shape = std::move(FElements.front());
  else {
    FEntry->Shape->Kind = skGroup;
    FEntry->Shape->Children = std::move(FElements);
    FEntry->Shape->MMBounds = box;
  }
  MoveBy(*FEntry->Shape, -box.Left, -box.Top);
  FLibrary.Shapes.push_back(std::move(FEntry));
  // Leaves the element list empty for the next entry.
  FElements.clear();
}

void TParser::Finish()
{
  // Closes the last entry, which no later category or shape line would close.
  CloseEntry();
}

}  // namespace

// The message takes the form "line N: message", which the tests compare exactly.
ELibrarySourceError::ELibrarySourceError(int line, const QString &message)
    : std::runtime_error(("line " + QString::number(line) + ": " + message).toStdString())
{
}

TLibrarySource ParseLibrarySource(const QString &Source)
{
  TLibrarySource library;
  TParser parser(library);
  // Line numbers start at 1 and count blank and comment lines too. Trimming also drops the CR of
  // CRLF line ends.
  const QStringList lines = Source.split('\n');
  for (int i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (!line.isEmpty() && !line.startsWith('#'))
      parser.Line(i + 1, line);
  }
  parser.Finish();
  return library;
}

QByteArray ShapeLibraryBytes(const TLibrarySource &Library)
{
  TBinaryWriter stream;
  // The layout is: magic, the byte length of the category block, the names each ended by CR LF in
  // the code page, the shape count, and then each shape's category index, name and shape record.
  stream.WriteInt32(TPolyLib::kMagic);
  QByteArray categories;
  for (const QString &name : Library.Categories)
    categories += UnicodeToAnsi(name) + "\r\n";
  stream.WriteInt32(int32_t(categories.size()));
  stream.WriteBytes(categories);
  stream.WriteInt32(int32_t(Library.Shapes.size()));
  for (const auto &entry : Library.Shapes) {
    stream.WriteInt32(entry->Category);
    stream.WriteString(entry->Name);
    SaveShapeToStream(*entry->Shape, stream);
  }
  return stream.Data();
}
