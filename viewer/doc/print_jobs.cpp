/*
 * Records each AcroView.PrintPages call as a PrintJob in the shared document state, after checking
 * the document's print permission and the page range. When a print folder is set, it also writes
 * the job's pages to job-N.pdf through WriteJobFile. WriteJobFile builds a fresh qpdf document
 * page by page: it copies each page's contents and resources with CopyInto and writes the viewer's
 * media box, crop box and rotation. The job log and folder live in Docs(), where PrintJobs,
 * PrintFolder and the `dump print-jobs` command read them back, each entry formatted by
 * FormatPrintJob.
 */
#include "viewer/doc/print_jobs.h"

#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <cstdio>
#include <filesystem>

#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "viewer/doc/doc_state.h"
#include "viewer/doc/document.h"
#include "viewer/doc/documents.h"
#include "viewer/doc/real_numbers.h"
#include "viewer/doc/saving.h"
#include "viewer/doc/text_encoding.h"
#include "viewer/session/commands.h"

namespace ombra::viewer {

namespace {

std::string BoxNumberText(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

// Each side is written with four decimal places, in the order [left bottom right top].
QPDFObjectHandle BoxArray(const PageRect& box) {
  return QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
      NewReal(box.left, 4), NewReal(box.bottom, 4),
      NewReal(box.right, 4), NewReal(box.top, 4)});
}

// A value of another PDF in `out`: indirect objects (streams among them)
// are copied by qpdf with everything they reach; direct containers are
// rebuilt around their copied items.
QPDFObjectHandle CopyInto(QPDF& out, QPDFObjectHandle value) {
  if (value.isIndirect()) return out.copyForeignObject(value);
  if (value.isArray()) {
    QPDFObjectHandle array = QPDFObjectHandle::newArray();
    // Items are copied one at a time, so an indirect item inside a direct array still goes through
    // copyForeignObject.
    for (int i = 0; i < value.getArrayNItems(); ++i) array.appendItem(CopyInto(out, value.getArrayItem(i)));
    return array;
  }
  if (value.isDictionary()) {
    QPDFObjectHandle dict = QPDFObjectHandle::newDictionary();
    for (const std::string& key : value.getKeys()) dict.replaceKey(key, CopyInto(out, value.getKey(key)));
    return dict;
  }
  // What is left is a scalar (number, name, string, boolean or null), copied as it is.
  return value.shallowCopy();
}

// A new PDF of the pages first..last: each page's contents and resources,
// its media box, crop box and rotation as the viewer shows them.
void WriteJobFile(Document& doc, Int32 first, Int32 last, const std::string& target) {
  // emptyPDF gives the new document its catalog and an empty page tree before any page is added.
  QPDF out;
  out.emptyPDF();
  QPDFPageDocumentHelper pages(out);
  for (Int32 n = first; n <= last; ++n) {
    // n is 0-based, as PrintPages passes it.
    PageObj& source = PageRecord(doc, n);
    const Page handle = AsPage(source);
    QPDFObjectHandle page = QPDFObjectHandle::newDictionary();
    page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    for (const char* key : {"/Contents", "/Resources"}) {
      // The new page dictionary has no parent from the source tree, so each key is taken as
      // InheritedKey finds it and written on the page itself; a null answer leaves the key out.
      QPDFObjectHandle value = InheritedKey(source.page, key);
      if (!value.isNull()) page.replaceKey(key, CopyInto(out, value));
    }
    // The boxes and rotation come from the viewer's reading of the page, not from the source page
    // dictionary.
    page.replaceKey("/MediaBox", BoxArray(PageMediaBox(handle)));
    page.replaceKey("/CropBox", BoxArray(PageCropBox(handle)));
    // A rotation of 0 is the default and is left out.
    if (const int rotation = PageRotation(handle); rotation != 0) {
      page.replaceKey("/Rotate", QPDFObjectHandle::newInteger(rotation));
    }
    // addPage takes an indirect page; false appends it after the pages already added, keeping
    // first..last order.
    pages.addPage(QPDFPageObjectHelper(out.makeIndirectObject(page)), false);
  }
  WritePdfFile(out, target, "write the print job");
}

}  // namespace

const std::vector<PrintJob>& PrintJobs() { return Docs().printJobs; }

// Pages are kept 0-based and shown 1-based: firstPage 2 and lastPage 2 read "pages 3-3". The title
// is converted from Windows-1252, so the whole line is UTF-8.
std::string FormatPrintJob(const PrintJob& job) {
  return "job " + std::to_string(job.number) + ": " + Cp1252ToUtf8(job.title) + " pages " +
         std::to_string(job.firstPage + 1) + "-" + std::to_string(job.lastPage + 1) + " level " +
         std::to_string(job.level) + " binary " + std::to_string(job.binary) + " shrink " +
         std::to_string(job.shrinkToFit) + " box [" + BoxNumberText(job.box.left) + ' ' +
         BoxNumberText(job.box.bottom) + ' ' + BoxNumberText(job.box.right) + ' ' +
         BoxNumberText(job.box.top) + "]";
}

void SetPrintFolder(std::optional<std::string> folder) { Docs().printFolder = std::move(folder); }

const std::optional<std::string>& PrintFolder() { return Docs().printFolder; }

namespace impl::AcroView {

void PrintPages(ViewDoc viewDoc, Int32 firstPage, Int32 lastPage, Int32 psLevel, Bool16 binaryOK,
                Bool16 shrinkToFit) {
  Document& doc = DocumentOf(viewDoc, "PrintPages");
  // Permission is checked before the range, so a document that forbids printing raises
  // kErrNotPermitted even for a bad range.
  if ((impl::PDModel::GetDocPermissions(doc.AsDoc()) & kPermitPrint) == 0) {
    RaiseHostError(kErrNotPermitted, "PrintPages: the document's permissions do not allow printing");
  }
  const auto count = static_cast<Int32>(doc.pageObjects.size());
  // A valid range has 0 <= firstPage <= lastPage < count, so every range fails for a document with
  // no pages. The message shows pages 1-based, widened to long long so that lastPage + 1 cannot
  // overflow at INT32_MAX.
  if (firstPage < 0 || lastPage < firstPage || lastPage >= count) {
    RaiseHostError(kErrBadPage, "PrintPages: pages " + std::to_string(static_cast<long long>(firstPage) + 1) +
                                    " to " + std::to_string(static_cast<long long>(lastPage) + 1) +
                                    " are not in the document (it has " +
                                    std::to_string(count) + ")");
  }
  DocState& docs = Docs();
  PrintJob job;
  // Numbers follow the log's length: the first job is 1. A call that raises logs nothing and uses
  // up no number.
  job.number = static_cast<int>(docs.printJobs.size()) + 1;
  job.title = doc.title;
  job.firstPage = firstPage;
  job.lastPage = lastPage;
  job.level = psLevel;
  job.binary = binaryOK;
  job.shrinkToFit = shrinkToFit;
  // Only the first page's crop box is kept, as it is at the time of the call.
  job.box = PageCropBox(AsPage(PageRecord(doc, firstPage)));
  if (docs.printFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A failure to make the folder is not raised here; writing the job file into the missing
    // folder then fails instead.
    fs::create_directories(*docs.printFolder, ec);
    // job-N.pdf in the print folder, N being the job's number; a file of that name left from
    // before is replaced.
    job.file = (fs::path(*docs.printFolder) / ("job-" + std::to_string(job.number) + ".pdf")).string();
    try {
      WriteJobFile(doc, firstPage, lastPage, job.file);
    } catch (const HostError&) {
      throw;
    } catch (const std::exception& e) {
      // qpdf's own failures, with their reason.
      RaiseHostError(kErrWriteFailed, "cannot write the print job \"" + job.file + "\": " + e.what());
    }
  }
  // The job is logged only after every check and the file write have passed, so a raise leaves the
  // log as it was.
  docs.printJobs.push_back(std::move(job));
}

}  // namespace impl::AcroView

namespace {

// {0, 0}: the command takes no arguments, and RunCommand refuses any.
const CommandRegistrar kDumpPrintJobs{{"dump print-jobs", "dump print-jobs", {0, 0},
    "prints the print jobs so far, one line a job (pages, options, the crop box printed)",
    [](const CommandArgs&, CommandContext& c) {
      const auto& jobs = PrintJobs();
      if (jobs.empty()) c.out << "print jobs: none\n";
      for (const PrintJob& job : jobs) c.out << FormatPrintJob(job) << '\n';
    }}};

}  // namespace

}  // namespace ombra::viewer
