#include "viewer/doc/saving.h"

#include <qpdf/QPDFWriter.hh>

#include <filesystem>

#include "platform/file_replacement.h"
#include "viewer/core/host_error.h"
#include "viewer/doc/document.h"

namespace ombra::viewer {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& target, const std::string& why) {
  RaiseHostError(kErrWriteFailed, "cannot save \"" + target + "\": " + why);
}

}  // namespace

void SaveDocument(Doc handle, const std::string& target) {
  Document& doc = DocumentOf(handle, "save");
  if (target.empty()) Fail(target, "no file name");
  std::error_code ec;
  const fs::path path = fs::absolute(fs::path(target), ec);
  if (ec) Fail(target, ec.message());
  if (doc.openedReadOnly && fs::equivalent(path, fs::path(doc.path), ec)) {
    RaiseHostError(kErrReadOnly, "cannot save \"" + target + "\": the document was opened read-only");
  }
  std::string why;
  const bool saved = platform::ReplaceFileContent(
      path.string(),
      [&doc](const std::string& temporary, std::string* reason) {
        try {
          QPDFWriter writer(*doc.pdf, temporary.c_str());
          writer.setDecodeLevel(qpdf_dl_none);
          writer.write();
          return true;
        } catch (const std::exception& e) {
          *reason = e.what();
          return false;
        }
      },
      &why);
  if (!saved) Fail(target, why);
  doc.flags &= ~kDocModified;
}

}  // namespace ombra::viewer
