// The platform's state: one object holding every window, graphics object,
// memory block, the clipboard, the scripted user and the registered
// modules. Nothing else in the library keeps state.
//
// The object is made on first use and never destroyed at exit (modules'
// static objects may still call into the platform while the program ends);
// ResetForTest replaces its live part.
#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "image_files.h"
#include "platform/gdi_objects.h"
#include "platform/modeless.h"
#include "platform/profile.h"
#include "profile_cache.h"
#include "platform/scripted_user.h"
#include "platform/resources.h"
#include "platform/types.h"
#include "platform/window.h"
#include "platform/wnd.h"
#include "resource_script.h"

class CWinApp;

namespace platform::internal {

// ---------------------------------------------------------------------------
// Windows
// ---------------------------------------------------------------------------

enum class WindowClass { Generic, Dialog, Button, Static, Edit, ComboBox, ListBox };

struct ListItem {
  std::string text;
  DWORD_PTR data = 0;
  bool selected = false;  // list boxes
};

struct DialogState {
  HINSTANCE module = nullptr;
  rc::Key templateKey;
  int defaultId = IDOK;
  bool modal = false;
  bool ended = false;
  INT_PTR result = 0;
  HFONT font = nullptr;  // the template's font, made for this dialog
  std::optional<std::size_t> run;  // index into the scripted user's runs
};

struct Window {
  HWND handle = nullptr;
  HWND parent = nullptr;  // child windows: the window whose client area holds it
  HWND owner = nullptr;   // top-level windows
  WindowClass windowClass = WindowClass::Generic;
  std::string className;
  DWORD style = 0;
  DWORD exStyle = 0;
  int id = 0;
  std::string text;
  RECT rect{};   // window rectangle, relative to the parent's client area or the screen
  RECT frame{};  // non-client thickness on each side (left, top, right, bottom)
  HFONT font = nullptr;
  WNDPROC proc = nullptr;
  CWnd* object = nullptr;            // attached class-library object (routes messages)
  std::unique_ptr<CWnd> wrapper;     // CWnd::FromHandle of an unattached window
  std::vector<HWND> children;        // in creation (template) order
  bool destroying = false;
  bool redraw = true;    // WM_SETREDRAW
  bool invalid = false;  // to be painted (painting.cpp)
  bool erase = false;
  std::vector<std::string> controlTexts;  // top-level: texts given to its controls (modeless.h)

  // Controls.
  int check = 0;
  std::vector<ListItem> items;
  int curSel = -1;
  int selStart = 0;
  int selEnd = 0;
  int limit = 0;  // 0: the default limit
  bool pushed = false;  // buttons held down by the user
  int topIndex = 0;     // list boxes: the first item shown
  int itemHeight = 0;   // list boxes: 0 until measured (the system font's height)
  int anchor = -1;      // extended-selection list boxes: where a Shift click starts

  std::unique_ptr<DialogState> dialog;
};

// ---------------------------------------------------------------------------
// Graphics
// ---------------------------------------------------------------------------

enum class GdiKind { Font, Bitmap, Pen, Brush, Region };

struct GdiObject {
  GdiKind kind = GdiKind::Font;
  LOGFONT font{};
  images::BitmapImage bitmap;
  std::string resourceName;
  bool stock = false;  // never deleted
  // Pens (style, width, colour) and brushes (colour).
  int penStyle = PS_SOLID;
  int penWidth = 1;
  COLORREF color = 0;
  // Regions: a polygon.
  std::vector<POINT> polygon;
  int fillMode = ALTERNATE;
};

struct DeviceContext {
  HWND window = nullptr;
  bool memory = false;
  bool owned = false;        // by GetDC / GetWindowDC: given back by ReleaseDC
  bool wholeWindow = false;  // GetWindowDC
  HGDIOBJ font = nullptr;
  HGDIOBJ bitmap = nullptr;
  HGDIOBJ pen = nullptr;
  HGDIOBJ brush = nullptr;
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  UINT textAlign = TA_LEFT | TA_TOP;
  int stretchMode = BLACKONWHITE;
  POINT position{0, 0};
  std::vector<POINT> clip;  // a copy of the selected clip region's polygon
  std::unique_ptr<CDC> object;  // CWnd::GetDC's object
};

// A window's records since they were last taken, in the order drawn: the
// newest platform::kDrawingRecordLimit, and the count of older ones let go.
// serials[i], the serial of records[i], orders records across windows.
// Once full the records are a ring: the oldest is at `first`, and a new
// record takes its place. (A record is some 260 bytes and a redraw of one
// ink mark records 100,000: each is moved in once and handed over without
// another copy when one window is taken.)
struct WindowDrawing {
  std::vector<platform::DrawingRecord> records;
  std::vector<std::uint64_t> serials;
  std::size_t first = 0;
  std::size_t dropped = 0;
};

struct Cursor {
  images::CursorImage image;
  std::string resourceName;
};

struct GlobalBlock {
  std::vector<unsigned char> bytes;
  int locks = 0;
};

struct Clipboard {
  bool open = false;
  HWND openedBy = nullptr;
  HWND owner = nullptr;
  std::map<UINT, HGLOBAL> data;
};

// ---------------------------------------------------------------------------
// Menus
// ---------------------------------------------------------------------------

struct MenuItem {
  UINT flags = 0;  // MF_ flags
  UINT id = 0;
  std::string text;
};

struct Menu {
  std::vector<MenuItem> items;
};

// ---------------------------------------------------------------------------
// Scripted user
// ---------------------------------------------------------------------------

struct ScriptedUserState {
  std::deque<std::vector<DialogStep>> dialogAnswers;
  std::deque<int> messageBoxAnswers;
  std::deque<UINT> popupAnswers;  // item ids, 0: dismiss
  std::deque<std::optional<std::string>> fileAnswers;  // paths, nullopt: Cancel
  std::vector<DialogRun> runs;
  std::vector<MessageBoxRun> messageBoxes;
  std::vector<std::string> transcript;
  std::size_t taken = 0;
  int depth = 0;  // modal dialogs open (indentation of the transcript)
  std::vector<std::size_t> activeRuns;  // runs of the open modal dialogs
  DialogViewDetail viewDetail = DialogViewDetail::kFull;
  // kChanges: the first view shown of each template, by ViewKey
  // (dialog_views.cpp).
  std::map<std::string, DialogView> firstViews;
};

// ---------------------------------------------------------------------------
// Modules
// ---------------------------------------------------------------------------

// One registered bundle (resources.cpp): read at the first need, not at
// registration, since every module registers its bundle when it is loaded.
struct ModuleResources {
  HINSTANCE module = nullptr;
  ResourceBundle bundle;               // the module's constants
  std::optional<rc::Script> script;    // parsed at the first need
  bool scriptRefused = false;          // it did not parse (reported once)
  std::map<std::string, images::BitmapImage> bitmaps;  // by file name, as loaded
  std::map<std::string, images::CursorImage> cursors;
};

struct ModuleEntry {
  CWinApp* app = nullptr;
  bool attached = false;
  std::vector<std::shared_ptr<ModuleResources>> resources;
};

// ---------------------------------------------------------------------------
// The state
// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------
// Files held whole (file_bytes.cpp)
// ---------------------------------------------------------------------------

// The large-page memory of the last file whose held bytes were let go, kept
// for the next one held: a document opened again after another closed is
// read into pages the process has already (at most kKeptFileMemoryLimit).
// The next file held takes it when it fits it (FitsLargePages), else it goes
// back to the system.
struct KeptFileMemory {
  char* memory = nullptr;
  std::size_t length = 0;
  KeptFileMemory() = default;
  KeptFileMemory(const KeptFileMemory&) = delete;
  KeptFileMemory& operator=(const KeptFileMemory&) = delete;
  ~KeptFileMemory();  // gives the memory back to the system
};

// What ResetForTest recreates.
struct LiveState {
  std::uintptr_t nextSerial = 0x1000;
  std::map<std::uintptr_t, std::unique_ptr<Window>> windows;
  HWND focus = nullptr;
  HWND active = nullptr;
  bool inKillFocus = false;      // SetFocus is sending WM_KILLFOCUS
  bool focusOverridden = false;  // ... and the window losing it moved it
  std::vector<std::unique_ptr<CWnd>> retiredWrappers;
  int screenWidth = 1024;
  int screenHeight = 768;
  int dpiX = 96;
  int dpiY = 96;
  std::map<std::uintptr_t, std::unique_ptr<GdiObject>> gdiObjects;
  std::map<std::uintptr_t, std::unique_ptr<DeviceContext>> dcs;
  std::map<std::uintptr_t, std::unique_ptr<Cursor>> cursors;
  std::map<std::string, HCURSOR> cursorCache;  // module + resource key
  std::map<std::uintptr_t, std::unique_ptr<GlobalBlock>> globals;
  std::map<std::uintptr_t, std::unique_ptr<Menu>> menus;
  int globalAllocsBeforeFailure = -1;  // -1: GlobalAlloc never fails
  int topLevelCreationsBeforeFailure = -1;  // -1: top-level windows are always made
  Clipboard clipboard;
  ScriptedUserState user;
  DWORD lastError = 0;
  HFONT systemFont = nullptr;
  std::optional<std::time_t> fixedClock;  // platform/clock.h; none: the system's
  HPEN stockPen = nullptr;      // black, 1 pixel, solid
  HBRUSH stockBrush = nullptr;  // white
  HBITMAP stockBitmap = nullptr;  // 1 x 1, what a new memory context holds
  std::map<HWND, WindowDrawing> drawing;
  std::uint64_t drawingSerial = 0;
  std::map<std::string, CachedProfile> profiles;  // by path (profile.cpp)
  // Open ProfileReadScopes, and the paths looked at since the outermost
  // one began.
  int profileReadScopes = 0;
  std::set<std::string> profilesSeenInScope;
  // Open ProfileWriteScopes, and the paths with writes that wait for the
  // outermost one's end.
  int profileWriteScopes = 0;
  std::set<std::string> profilesPending;
  KeptFileMemory keptFileMemory;
};

// What belongs to loaded modules and the host's configuration.
struct LastingState {
  std::map<HINSTANCE, ModuleEntry> modules;
  std::string settingsFolder;
  ProfileFailureReporter profileFailureReporter;
  MessageGuard messageGuard = nullptr;  // the host's (modeless.h)
};

struct State {
  LastingState lasting;
  std::unique_ptr<LiveState> live = std::make_unique<LiveState>();
};

State& GetState();
inline LiveState& Live() { return *GetState().live; }
inline LastingState& Lasting() { return GetState().lasting; }

// Handles are serial numbers (never reused), spaced so they look aligned.
template <typename Handle>
Handle MakeHandle() {
  std::uintptr_t serial = Live().nextSerial++;
  return reinterpret_cast<Handle>(serial << 4);
}
template <typename Handle>
std::uintptr_t HandleKey(Handle handle) {
  return reinterpret_cast<std::uintptr_t>(handle) >> 4;
}

Window* FindWindow(HWND handle);
GdiObject* FindGdiObject(HGDIOBJ handle);
DeviceContext* FindDC(HDC handle);

// Records a drawing operation of a window's context (gdi_drawing.cpp); a
// context of no window (memory, screen) records nothing.
void RecordDrawing(const DeviceContext& dc, platform::DrawingRecord&& record);

void SetError(DWORD error);

}  // namespace platform::internal
