// State of the viewer's doc subsystem (see viewer/core/viewer_state.h).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "viewer/doc/print_jobs.h"

namespace ombra::viewer {

struct Document;
struct CosEntry;

struct DocState {
  DocState();
  ~DocState();
  DocState(const DocState&) = delete;
  DocState& operator=(const DocState&) = delete;

  // The open documents in the order they were opened.
  std::vector<std::unique_ptr<Document>> documents;
  Document* front = nullptr;

  // Addresses of the page records of open documents (Page handles).
  std::unordered_set<const void*> livePages;

  // The objects that plug-ins hold as two-word values; entry i has id i + 1
  // (see viewer/doc/cos_table.h). Entries are never reused.
  std::vector<std::unique_ptr<CosEntry>> cos;

  // Printing (print_jobs.h): the jobs so far and the folder of job files.
  std::vector<PrintJob> printJobs;
  std::optional<std::string> printFolder;
};

// Makes the static objects of the PDF library that documents need when they
// are taken apart (qpdf gives the objects of a destroyed QPDF a shared
// stand-in, made on first use). Called before the viewer's state is first
// made: statics are destroyed at exit in the reverse order of their making,
// so these then outlive the documents still open at exit.
void MakePdfLibraryStatics();

}  // namespace ombra::viewer
