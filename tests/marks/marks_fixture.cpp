/*
 * Implements the MarksTest helpers on top of the viewer test base. Start has to run first: it
 * writes the document, loads the plug-in, opens the document, activates the tool and sets doc_ and
 * view_, which every other helper reads. The readers (AnnotAt, RectOf, ArrayOf, AnnotCount,
 * Selection) go through the document model and turn the fixture's 1-based page into the model's
 * 0-based one. Run, Drawing and Held read the session output and the live resource counts, so a
 * test can compare what it saw before and after a gesture.
 */
#include "tests/marks/marks_fixture.h"

#include <cmath>
#include <cstring>
#include <sstream>

#include "platform/gdi.h"
#include "viewer/core/atoms.h"
#include "viewer/core/op_impls.h"
#include "viewer/doc/documents.h"
#include "viewer/core/host_settings.h"
#include "viewer/view/page_views.h"
#include "viewer/view/selections.h"

namespace ombra::test {

namespace PD = viewer::impl::PDModel;
namespace CS = viewer::impl::Cos;

// Prints every field, so a failed EXPECT_EQ on Resources shows which count differs.
std::ostream& operator<<(std::ostream& out, const Resources& r) {
  return out << "{gdi objects " << r.gdiObjects << ", dcs " << r.dcs << ", ports " << r.ports
             << ", host " << r.host << '}';
}

// An empty prefix matches every line because comparing zero characters gives 0. getline removes
// the newlines.
std::vector<std::string> LinesStartingWith(const std::string& out, const std::string& prefix) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
  }
  return lines;
}

// An ASSERT here only returns from Start, not from the test, so the caller goes on with doc_ or
// view_ unset. The final Drawing call discards what opening and the command drew.
void MarksTest::Start(const std::string& plugIn, const std::string& commandTitle,
                      const fixtures::DocSpec& spec) {
  docPath_ = SettingsFolder() + "/marks.pdf";
  fixtures::WritePdf(spec, docPath_);
  ASSERT_EQ(LoadPlugIn(plugIn).status, viewer::PlugInStatus::kLoaded);
  doc_ = viewer::OpenDocument(docPath_);
  view_ = viewer::HandleOf(viewer::PageViewFor(doc_));
  ASSERT_TRUE(RunMenuItem("Extensions/Ombra/" + commandTitle));
  Drawing();
}

// EXPECT rather than ASSERT, so the output is still returned; the script is added to the failure
// message.
std::string MarksTest::Run(const std::string& script) {
  const SessionRun run = RunSession(script);
  EXPECT_EQ(run.err, "") << script;
  return run.out;
}

// The modifiers are set back to 0 afterwards, so later gestures do not inherit them.
viewer::PressResult MarksTest::Press(const std::vector<viewer::DevicePoint>& path, Int32 modifiers) {
  viewer::SetModifierKeys(modifiers);
  const viewer::PressResult result = viewer::RunGesture(view_, path);
  viewer::SetModifierKeys(0);
  return result;
}

Annot MarksTest::AnnotAt(int page, int index) const {
  return PD::GetAnnot(viewer::PageOf(viewer::ModelOf(doc_), page - 1), index);
}

int MarksTest::AnnotCount(int page) const {
  return PD::GetAnnotCount(viewer::PageOf(viewer::ModelOf(doc_), page - 1));
}

// Fixed values are divided by 65536 and printed with the stream's default precision of six
// significant digits.
std::string MarksTest::RectOf(int page, int index) const {
  FixedRect r{};
  PD::GetAnnotRect(AnnotAt(page, index), &r);
  auto n = [](Fixed v) {
    std::ostringstream s;
    s << v / 65536.0;
    return s.str();
  };
  return n(r.left) + "," + n(r.top) + "," + n(r.right) + "," + n(r.bottom);
}

// Integer and fixed elements are read as fixed and scaled to a double; any other element type
// becomes NaN. A length of zero or less gives an empty vector.
std::vector<double> MarksTest::ArrayOf(int page, int index, const char* key) const {
  std::vector<double> values;
  const CosObj dict = PD::GetAnnotDict(AnnotAt(page, index));
  const CosObj array = CS::GetDictValue(dict, viewer::AtomOf(key));
  const Int32 n = CS::GetArrayLength(array);
  for (Int32 i = 0; i < n; ++i) {
    const CosObj item = CS::GetArrayElement(array, i);
    const Int32 type = CS::GetObjectType(item);
    values.push_back(type == kCosInteger || type == kCosFixed ? CS::GetFixedValue(item) / 65536.0
                                                               : std::nan(""));
  }
  return values;
}

// An empty prefix keeps every line; lines starting with "> " and the "drawing: none" line are
// dropped, so nothing drawn gives an empty vector.
std::vector<std::string> MarksTest::Drawing() {
  std::vector<std::string> lines;
  for (const std::string& line : LinesStartingWith(Run("dump drawing\n"), "")) {
    if (line.rfind("> ", 0) == 0 || line == "drawing: none") continue;
    lines.push_back(line);
  }
  return lines;
}

// The selection's data holds an Annot as raw bytes, copied out by its size; the 0-based page from
// the model is shown 1-based.
std::string MarksTest::Selection() const {
  const viewer::SelectionSlot slot = viewer::CurrentSelection(doc_);
  if (slot.type == kNullAtom) return "none";
  const std::string type = viewer::AtomText(slot.type);
  if (type != "Annotation") return type;
  Annot annot{};
  std::memcpy(&annot, slot.data, sizeof annot);
  const Doc model = viewer::ModelOf(doc_);
  const Int32 page = viewer::PageOfAnnot(model, annot);
  return "Annotation page " + std::to_string(page + 1) + " index " +
         std::to_string(PD::GetAnnotIndex(viewer::PageOf(model, page), annot));
}

// One host block is subtracted while an Annotation is selected, as the header describes. The
// blocks > 0 check keeps the count from going negative, and ports is 0 when the document has no
// page view.
Resources MarksTest::Held() const {
  const viewer::PageViewObject* view = viewer::FindPageView(doc_);
  HostBalance host = CurrentHostBalance();
  if (Selection().rfind("Annotation", 0) == 0 && host.blocks > 0) --host.blocks;
  return Resources{platform::LiveGdiObjectCount(), platform::LiveDCCount(),
                   view != nullptr ? view->ports.size() : 0, host};
}

}  // namespace ombra::test
