// The descriptor of one deliverable: everything the shared frame needs to
// know about the plug-in it is linked into.
//
// Every plug-in defines exactly one, at namespace scope:
//
//     const ombra::frame::Deliverable ombra::frame::kDeliverable = { ... };
//
// The frame (static library ombra_frame and the entry sources compiled into
// the plug-in) reads it by name; the reference is resolved when the plug-in
// is linked.
#pragma once

#include "frame/host/host_api.h"
#include "platform/handles.h"

namespace ombra::frame {

// The execute, enabled and marked procedures of one item. A null marked
// procedure attaches none (the toolbar button of a non-tool deliverable).
struct ItemProcs {
  ItemProc execute = nullptr;
  ItemProc enabled = nullptr;
  ItemProc marked = nullptr;
};

// Which exact modifier values open the Preferences dialog when the host
// activates the tool (OnToolActivated).
enum class ActivationPrefsKeys {
  kTwoOrTen,  // 2 or 10 (scribbet32, lassora32)
  kEight,     // 8 (foldnook32, clipress32)
};

// What a tool deliverable adds (scribbet32, foldnook32, clipress32, lassora32).
struct ToolTraits {
  ToolClickProc click = nullptr;          // CaptureInkStroke, PlaceCornerFold, ...
  ToolCursorProc adjustCursor = nullptr;  // ToolAdjustCursor, or clipress32's own
  int cursorId = 0;                       // cursor resource of LoadToolCursor (103)
  ActivationPrefsKeys activationPrefsKeys = ActivationPrefsKeys::kTwoOrTen;
  // ActivateTool opens the Preferences dialog on modifier value 8
  // (foldnook32, clipress32, lassora32; not scribbet32).
  bool activatePrefsOnEight = false;
  // The `state` setting mirrors whether the tool is active (scribbet32).
  bool stateIsToolActive = false;
};

struct Deliverable {
  // ---- names (Part of the frame: product name, word, settings section) ----
  const char* productName = nullptr;      // "Glintlist"
  const char* word = nullptr;             // "glintroll": "VELK_" + word, "VELK:" + word
  const char* settingsSection = nullptr;  // "Glintlist 1.2"

  // ---- setup: the procedures handed to the host ----
  PlainBoolProc init = nullptr;               // InitAnnotListPlugIn, ...
  PlainBoolProc unload = nullptr;             // ReturnTrue or UnloadAnnotListPlugIn
  PlainBoolProc notificationHook = nullptr;   // null: the setup slot stays 0

  // ---- user interface ----
  int menuBitmapId = 0;                   // command and preferences items
  int buttonBitmapId = 0;                 // toolbar button
  const char* buttonHelpText = nullptr;
  // The registration order: letters T (tool record), M (command item),
  // B (toolbar button), A (About item), P (preferences item), e.g. "MAPB".
  const char* registrationOrder = nullptr;
  ItemProcs commandItem;
  ItemProcs toolbarButton;
  // Steps a deliverable registers its own way (hearthway32); null means the
  // frame's RegisterOmbraMenuItem, CreateToolbarButton, UpdateToolbarButton.
  PlainBoolProc menuItemStep = nullptr;
  PlainBoolProc buttonStep = nullptr;
  PlainBoolProc toolbarUpdate = nullptr;

  // ---- settings head of the deliverable's static record ----
  Int32* stateSetting = nullptr;    // the record's `state`
  Int32* buttonSetting = nullptr;   // the record's `button`
  // Writes the whole record with the deliverable's writer (WriteXxxSettings).
  void (*writeSettings)() = nullptr;

  // ---- dialogs ----
  COLORREF dialogTextColor = 0x000000;    // 0xC0C0C0 in glintlist32
  int aboutContactId = 0;                 // small-font statics of the About dialog
  int aboutDescriptionId = 0;
  int aboutOtherSmallFontIds[2] = {0, 0}; // e.g. {1 (OK), 1002}; 0 = none
  int prefsCheckBoxId = 0;                // "Show button in toolbar"
  // Runs the deliverable's Preferences dialog (RunPrefsDialog); answers true.
  ItemProc runPrefsDialog = nullptr;

  // ---- tool deliverables only (null otherwise) ----
  const ToolTraits* tool = nullptr;
};

// Defined once by each plug-in.
extern const Deliverable kDeliverable;

}  // namespace ombra::frame
