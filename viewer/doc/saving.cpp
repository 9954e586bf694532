/*
 * Writes qpdf documents to files through platform::ReplaceFileContent, which hands the writer a
 * temporary path and then puts the result over the target. Every failure becomes a kErrWriteFailed
 * HostError built by FailWrite. SaveDocument adds a read-only check against the document's own
 * file and clears the modified flag once the write has succeeded.
 */
#include "viewer/doc/saving.h"

#include <qpdf/QPDFWriter.hh>

#include <filesystem>

#include "platform/file_replacement.h"
#include "viewer/core/host_error.h"
#include "viewer/doc/document.h"

namespace ombra::viewer {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void FailWrite(const std::string& verb, const std::string& target, const std::string& why) {
  RaiseHostError(kErrWriteFailed, "cannot " + verb + " \"" + target + "\": " + why);
}

// The target as an absolute path.
fs::path AbsoluteTarget(const std::string& target, const std::string& verb) {
  // An empty name is refused before fs::absolute sees it.
  if (target.empty()) FailWrite(verb, target, "no file name");
  std::error_code ec;
  const fs::path path = fs::absolute(fs::path(target), ec);
  if (ec) FailWrite(verb, target, ec.message());
  return path;
}

}  // namespace

void WritePdfFile(QPDF& pdf, const std::string& target, const std::string& verb) {
  const fs::path path = AbsoluteTarget(target, verb);
  std::string why;
  const bool written = platform::ReplaceFileContent(
      path.string(),
      [&pdf](const std::string& temporary, std::string* reason) {
        try {
          QPDFWriter writer(pdf, temporary.c_str());
          // qpdf_dl_none keeps every stream as it is stored, without decoding or re-encoding its
          // filters.
          writer.setDecodeLevel(qpdf_dl_none);
          writer.write();
          return true;
        } catch (const std::exception& e) {
          *reason = e.what();
          return false;
        }
      },
      &why);
  if (!written) FailWrite(verb, target, why);
}

void SaveDocument(Doc handle, const std::string& target) {
  Document& doc = DocumentOf(handle, "save");
  const fs::path path = AbsoluteTarget(target, "save");
  std::error_code ec;
  // The check compares files, not names, so another spelling of the path or a link to the same
  // file is refused too. When equivalent fails, for example because the target does not exist yet,
  // it answers false and the save goes on.
  if (doc.openedReadOnly && fs::equivalent(path, fs::path(doc.path), ec)) {
    RaiseHostError(kErrReadOnly, "cannot save \"" + target + "\": the document was opened read-only");
  }
  WritePdfFile(*doc.pdf, target, "save");
  // Reached only when WritePdfFile did not raise, so a failed save leaves the flag set.
  doc.flags &= ~kDocModified;
}

}  // namespace ombra::viewer
