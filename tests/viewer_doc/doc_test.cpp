/*
 * Implements the document-test fixture: SetUp binds every host table into gBoundTables so tests
 * can call the model as a plug-in would, makes a test extension and a temporary folder, and clears
 * the shared notification log. Fixtures are written with fixtures::WritePdf into that folder and
 * opened as model documents; SaveAndReopen saves the front document, closes all, and opens the
 * copy. RecordNotifications registers five callbacks that append text lines to Notified().
 * ReadSavedChain inspects a saved file's outline chain through qpdf, independently of the viewer.
 */
#include "tests/viewer_doc/doc_test.h"

#include <qpdf/QPDF.hh>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "tests/support/files_and_programs.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/core/tables.h"
#include "viewer/doc/documents.h"
#include "viewer/doc/saving.h"
#include "viewer/session/script_runner.h"

namespace ombra {
// One bound table per TableId, refilled by each SetUp.
HostTable gBoundTables[kTableCount] = {};
}  // namespace ombra

namespace ombra::test {

namespace fs = std::filesystem;

// A function-local static, so the log outlives each test; SetUp clears it.
std::vector<std::string>& Notified() {
  static std::vector<std::string> lines;
  return lines;
}

namespace {

// Each line opens with its notification number; a null front gives "none", a view no longer open
// "(closed)".
void OnFront(ViewDoc front, void*) {
  Notified().push_back("2 front " + (front == nullptr                 ? std::string("none")
                                      : viewer::IsOpenDocument(front) ? viewer::DocTitle(front)
                                                                      : std::string("(closed)")));
}
// The index is looked up when the notification arrives, not stored by the sender.
void OnAdded(Page page, Annot annot, Int32 error, void*) {
  Notified().push_back("36 page " + std::to_string(PDModel::GetPageNumber(page)) + " index " +
                       std::to_string(PDModel::GetAnnotIndex(page, annot)) + " error " +
                       std::to_string(error));
}
void OnRemoved(Page page, Int32 index, Int32 error, void*) {
  Notified().push_back("38 page " + std::to_string(PDModel::GetPageNumber(page)) + " index " +
                       std::to_string(index) + " error " + std::to_string(error));
}
void OnUndated(Annot annot, void*) {
  char title[64];
  PDModel::GetAnnotTitle(annot, title, sizeof title);
  Notified().push_back(std::string("39 ") + title);
}
void OnKey(Annot, Atom key, Int32 error, void*) {
  Notified().push_back(std::string("41 key ") + Core::StringFromAtom(key) + " error " +
                       std::to_string(error));
}

}  // namespace

void DocTest::SetUp() {
  ViewerTest::SetUp();
  // Rebound on every SetUp, after ViewerTest::SetUp has made the viewer the tables point into.
  for (int t = 0; t < kTableCount; ++t) {
    gBoundTables[t] = viewer::TableProcs(static_cast<TableId>(t)).data();
  }
  extension_ = viewer::NewTestExtension("document tests");
  Notified().clear();
  // mkdtemp replaces the XXXXXX in place, so pattern then holds the folder's real name.
  std::string pattern = (fs::temp_directory_path() / "ombra-doc-test-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  folder_ = pattern;
}

void DocTest::TearDown() {
  ViewerTest::TearDown();
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing in TearDown.
  if (!folder_.empty()) fs::remove_all(folder_, ec);
}

std::string DocTest::PathOf(const std::string& name) const { return (fs::path(folder_) / name).string(); }

std::string DocTest::Write(const fixtures::DocSpec& spec, const std::string& name) {
  const std::string path = PathOf(name);
  fixtures::WritePdf(spec, path);
  return path;
}

Doc DocTest::OpenSpec(const fixtures::DocSpec& spec, const std::string& name) {
  return viewer::ModelOf(viewer::OpenDocument(Write(spec, name)));
}

Doc DocTest::SaveAndReopen(const std::string& name) {
  const std::string path = PathOf(name);
  ViewDoc front = viewer::FrontDocument();
  EXPECT_NE(front, nullptr);
  // The copy is saved before every document is closed, and only the copy is reopened.
  viewer::SaveDocument(viewer::ModelOf(front), path);
  viewer::CloseAllDocuments();
  return viewer::ModelOf(viewer::OpenDocument(path));
}

void DocTest::RecordNotifications() {
  AcroView::RegisterNotification(kNotifyFrontDocChanged, extension_, Wrap(&OnFront), nullptr);
  AcroView::RegisterNotification(kNotifyAnnotAdded, extension_, Wrap(&OnAdded), nullptr);
  AcroView::RegisterNotification(kNotifyAnnotRemoved, extension_, Wrap(&OnRemoved), nullptr);
  AcroView::RegisterNotification(kNotifyAnnotWithoutDate, extension_, Wrap(&OnUndated), nullptr);
  AcroView::RegisterNotification(kNotifyAnnotKeyChanged, extension_, Wrap(&OnKey), nullptr);
}

Atom A(const char* name) { return Core::AtomFromString(name); }

// Rounds to the nearest 16.16 value: F(1.5) = 98304, F(0.1) = 6554.
Fixed F(double value) { return static_cast<Fixed>(std::lround(value * 65536.0)); }

FixedRect Rect(double left, double top, double right, double bottom) {
  return FixedRect{F(left), F(top), F(right), F(bottom)};
}

std::string DocTest::Dump(const std::string& what) {
  std::ostringstream out, err;
  EXPECT_TRUE(viewer::RunScriptLine("dump " + what, out, err)) << err.str();
  const std::string text = out.str();
  // Output starting with the "> " echo loses its first line; otherwise it is answered whole.
  return text.rfind("> ", 0) == 0 ? text.substr(text.find('\n') + 1) : text;
}

int RunTool(const std::string& command, std::string* output) {
  // stderr is merged into stdout so output holds both.
  const CommandRun run = RunCommand(command + " 2>&1");
  if (output != nullptr) *output = run.out;
  return run.status;
}

SavedChain ReadSavedChain(const std::string& path) {
  QPDF pdf;
  pdf.processFile(path.c_str());
  QPDFObjectHandle outlines = pdf.getRoot().getKey("/Outlines");
  SavedChain chain;
  std::set<QPDFObjGen> seen;
  QPDFObjectHandle end = QPDFObjectHandle::newNull();
  for (QPDFObjectHandle entry = outlines.getKey("/First"); entry.isDictionary(); entry = entry.getKey("/Next")) {
    // A repeated object/generation means a /Next led back into the chain; "(loop)" is recorded and
    // the walk stops.
    if (!seen.insert(entry.getObjGen()).second) {
      chain.titles.push_back("(loop)");
      break;
    }
    chain.titles.push_back(entry.getKey("/Title").getUTF8Value());
    end = entry;
  }
  QPDFObjectHandle last = outlines.getKey("/Last");
  // False for an empty chain or a direct /Last, since only an indirect /Last can name the last
  // visited entry.
  chain.lastIsEnd = end.isDictionary() && last.isIndirect() && last.getObjGen() == end.getObjGen();
  // count stays -1 when /Count is missing or not an integer.
  if (outlines.getKey("/Count").isInteger()) chain.count = outlines.getKey("/Count").getIntValue();
  return chain;
}

}  // namespace ombra::test
