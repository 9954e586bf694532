// The host operation index: every function table of the viewer host, every
// operation in it by selector with its signature, every record passed across
// the boundary, and the notification selectors.
//
// This is the only list of host operations in the project. The viewer fills
// its tables from it (each table entry is type-checked against the signature
// given here) and the plug-ins call through it by name:
//
//     AcroView::ShowAlert(1, "text", "OK", nullptr, nullptr, 0);
//
// calls the procedure at index 4 of the "AcroView" table that the plug-in
// acquired at its handshake. Selectors are fixed: a table is only ever
// appended to, never renumbered.
//
// Layout decisions for this 64-bit platform:
//  * Records keep their field order and widths; pointers and handles are
//    pointer-sized.
//  * A callback made by Core::MakeCallback is a 32-bit handle into the
//    host's callback table (never 0 for a valid callback), so records made of
//    callback words (ToolRecord: 44 bytes, AnnotHandlerRecord: 68 bytes,
//    SetupRecord: 24 bytes) keep their exact layout.
//  * Two-word values (annotations, Cos objects, actions, destinations,
//    bookmarks, file specifications) are two 32-bit words passed by value.
//  * ExceptionFrame holds the platform's own jump buffer (std::jmp_buf is
//    larger than sixteen words here).
//
// Ownership and calling rules for each operation are documented beside it.
// All operations may be called only on the host's user-interface thread.
// An operation that fails raises a host error: when the caller has an
// ExceptionFrame on top of the frame stack the host unwinds its own state
// and calls the frame's restore procedure; otherwise the error travels back
// to the host's own dispatcher, which reports it.
#pragma once

#include <csetjmp>
#include <cstddef>
#include <cstdint>

#include "platform/handles.h"

namespace ombra {

// ---------------------------------------------------------------------------
// Scalar types
// ---------------------------------------------------------------------------

using Bool16 = std::int16_t;        // 1 true, 0 false; only 16 bits are read
using Int16 = std::int16_t;
using UInt16 = std::uint16_t;
using Int32 = std::int32_t;
using UInt32 = std::uint32_t;
using Atom = std::uint16_t;         // 0 is never a valid atom
using Fixed = std::int32_t;         // signed 16.16; 0x10000 is 1.0
using ExtensionId = std::uint32_t;  // the host's identifier of one plug-in
using Callback = std::uint32_t;     // a procedure wrapped by Core::MakeCallback
using GenericProc = void (*)();     // any procedure, before it is wrapped

constexpr Fixed kFixedOne = 0x10000;
constexpr Atom kNullAtom = 0;
constexpr UInt32 kHandshakeVersion = 0x20000;

// ---------------------------------------------------------------------------
// One-word handles (opaque, owned by the host)
// ---------------------------------------------------------------------------

struct HostTableRec;
struct DocRec;
struct CosDocRec;
struct PageRec;
struct ViewDocRec;
struct PageViewRec;
struct HostWindowRec;
struct MenubarRec;
struct MenuRec;
struct MenuItemRec;
struct ToolbarRec;
struct ToolButtonRec;
struct WordFinderRec;
struct WordRec;
struct TextSelectionRec;
struct StyleRec;
struct FontRec;
struct FileRec;
struct PathRec;
struct FileSystemRec;
struct HostCursorRec;

using HostTable = const GenericProc*;  // procedure at index `selector`
using Doc = DocRec*;                   // a document of the model layer
using CosDoc = CosDocRec*;
using Page = PageRec*;
using ViewDoc = ViewDocRec*;           // a document as the viewer shows it
using PageView = PageViewRec*;
using HostWindow = HostWindowRec*;
using Menubar = MenubarRec*;
using Menu = MenuRec*;
using MenuItem = MenuItemRec*;
using Toolbar = ToolbarRec*;
using ToolButton = ToolButtonRec*;
using WordFinder = WordFinderRec*;
using Word = WordRec*;
using TextSelection = TextSelectionRec*;
using Style = StyleRec*;
using Font = FontRec*;
using FileHandle = FileRec*;
using PathHandle = PathRec*;
using FileSystem = FileSystemRec*;
using HostCursor = HostCursorRec*;

// ---------------------------------------------------------------------------
// Two-word values, passed by value
// ---------------------------------------------------------------------------

#define OMBRA_TWO_WORD_VALUE(Name)                                   \
  struct Name {                                                      \
    UInt32 id;                                                       \
    UInt32 tag;                                                      \
    friend bool operator==(const Name&, const Name&) = default;      \
  };                                                                 \
  static_assert(sizeof(Name) == 8)

OMBRA_TWO_WORD_VALUE(CosObj);
OMBRA_TWO_WORD_VALUE(Annot);
OMBRA_TWO_WORD_VALUE(Action);
OMBRA_TWO_WORD_VALUE(Dest);
OMBRA_TWO_WORD_VALUE(Bookmark);
OMBRA_TWO_WORD_VALUE(FileSpec);

#undef OMBRA_TWO_WORD_VALUE

// Cos object type codes answered by Cos::GetObjectType.
enum CosType : Int32 {
  kCosNull = 0,
  kCosInteger = 1,
  kCosFixed = 2,
  kCosBoolean = 3,
  kCosName = 4,
  kCosString = 5,
  kCosDict = 6,
  kCosArray = 7,
  kCosStream = 8,
};

// ---------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------

struct FixedPoint {
  Fixed x;
  Fixed y;
};

// Page space, y growing upward.
struct FixedRect {
  Fixed left;
  Fixed top;
  Fixed right;
  Fixed bottom;
};

// Window pixels, y growing downward.
struct DeviceRect {
  Int16 left;
  Int16 top;
  Int16 right;
  Int16 bottom;
};

constexpr Int16 kColorSpaceRGB = 1;

struct Color {
  Int16 space;   // 1 is RGB
  Fixed value[4];
};

// Years are counted from 1900 by every writer of the system; the host reads
// a year below 1900 that way and a year from 1900 on as a full year.
struct DateRecord {
  Int16 year;
  Int16 month;
  Int16 day;
  Int16 hour;
  Int16 minute;
  Int16 second;
  Int16 millisecond;
  Int16 dayOfWeek;  // 1 Sunday .. 7 Saturday
  Int16 gmtOffset;
};
static_assert(sizeof(DateRecord) == 18);

// One range of a text selection: word indices [first, end) of the page's
// word list; the two further values are 0.
struct TextRange {
  Int32 first;
  Int32 end;
  Int32 reserved1;
  Int32 reserved2;
};
static_assert(sizeof(TextRange) == 16);

// A word's outline: four points, each horizontal then vertical, page space.
struct Quad {
  Fixed value[8];
};

struct BorderRecord {
  Int32 hCornerRadius;
  Int32 vCornerRadius;
  Int32 width;
  Int32 dashCount;
  Fixed dash[10];
};
static_assert(sizeof(BorderRecord) == 56);

// The font metrics record filled by PDModel::GetFontMetrics (44 bytes).
// All values are in thousandths of the font size.
struct FontMetrics {
  Int32 flags;          // 0
  Int16 bboxLeft;       // 4
  Int16 bboxBottom;     // 6
  Int16 bboxRight;      // 8
  Int16 bboxTop;        // 10
  Int16 missingWidth;   // 12
  Int16 stemV;          // 14
  Int16 stemH;          // 16
  Int16 xHeightAlt;     // 18
  Int16 leading;        // 20
  Int16 maxWidth;       // 22
  Int16 avgWidth;       // 24
  Int16 italicAngle;    // 26
  Int16 reserved;       // 28
  Int16 xHeight;        // 30
  Int16 capHeight;      // 32
  Int16 ascent;         // 34
  Int16 descent;        // 36
  Int16 underlinePos;   // 38
  Int32 underlineThick; // 40
};
static_assert(sizeof(FontMetrics) == 44);
static_assert(offsetof(FontMetrics, xHeight) == 30);
static_assert(offsetof(FontMetrics, capHeight) == 32);
static_assert(offsetof(FontMetrics, ascent) == 34);

// The fourth argument of PlugInMain; owned by the host, read once.
struct HostDataRecord {
  HWND mainWindow;
  HINSTANCE instance;  // the module handle of the library being loaded
};

// The second argument of the handshake procedure; owned by the host.
struct HandshakeRecord {
  UInt32 version;          // must be kHandshakeVersion
  ExtensionId extensionId; // kept by the plug-in for its whole life
  HostTable coreTable;     // the Core table
  Callback setupProc;      // out: the wrapped setup procedure
};

// The second argument of the setup procedure; owned by the host.
struct SetupRecord {
  std::uint8_t hostFields[6];  // never touched by a plug-in
  Atom name;                   // the plug-in's name atom
  UInt32 reserved;             // left 0
  Callback notifications;      // notification registration, or 0
  Callback init;
  Callback unload;
};
static_assert(sizeof(SetupRecord) == 24);
static_assert(offsetof(SetupRecord, name) == 6);
static_assert(offsetof(SetupRecord, notifications) == 12);

// A mouse tool, registered with AcroView::RegisterTool. The host keeps the
// record's address; the plug-in owns the record for its whole load.
struct ToolRecord {
  UInt32 size;              // 44
  Callback activate;        // void (ToolRecord*, Bool16 persistent)
  Callback deactivate;      // void (ToolRecord*)
  Callback click;           // Bool16 (ToolRecord*, PageView, Int16 x, Int16 y, Int16 flags, Int16 clicks)
  Callback adjustCursor;    // Bool16 (ToolRecord*, PageView, Int16 x, Int16 y)
  Callback reserved1;
  Callback type;            // Atom ()
  Callback persistent;      // Bool16 (ToolRecord*)
  Callback reserved2;
  Callback enabled;         // Bool16 (void* clientData)
  UInt32 enabledClientData;
};
static_assert(sizeof(ToolRecord) == 44);

// Procedures of one annotation subtype, registered with
// AcroView::RegisterAnnotHandler; seventeen 32-bit words.
struct AnnotHandlerRecord {
  UInt32 size;              // 68
  UInt32 flags;
  Callback doClick;         // Bool16 (AnnotHandlerRecord*, Annot, PageView, Int16 x, Int16 y, Int16 flags, Int16 clicks)
  Callback adjustCursor;    // Bool16 (AnnotHandlerRecord*, Annot, PageView, Int16 x, Int16 y)
  Callback reserved16;
  Callback getViewRect;     // void (AnnotHandlerRecord*, PageView, Annot, DeviceRect* out)
  Callback notifyDeselected;// void (AnnotHandlerRecord*, Annot, PageView)
  Callback notifySelected;  // void (AnnotHandlerRecord*, Annot, PageView)
  Callback draw;            // void (AnnotHandlerRecord*, Annot, PageView)
  Callback reserved36;
  Callback getType;         // Atom (AnnotHandlerRecord*)
  Callback proc44;          // Bool16 (AnnotHandlerRecord*, ...) does nothing in the plug-ins
  Callback proc48;
  Callback reserved52;
  Callback valueProc;       // Fixed (AnnotHandlerRecord*, Annot)
  Callback reserved60;
  Callback reserved64;
};
static_assert(sizeof(AnnotHandlerRecord) == 68);

// The host's progress monitor, answered by AcroView::GetProgressMonitor.
// Any procedure may be null; nothing is called through a null word.
struct ProgressProcs {
  void* reserved;
  void (*Begin)(void* clientData);
  void (*End)(void* clientData);
  void (*SetDuration)(Int32 total, void* clientData);
  void (*SetCurrentValue)(Int32 value, void* clientData);
};

// A guarded run of host calls. The plug-in declares it on its own stack,
// registers it with Core::PushExceptionFrame and saves its context with
// setjmp(frame.jumpBuffer).
struct ExceptionFrame {
  std::jmp_buf jumpBuffer;
};

// The restore procedure handed to Core::PushExceptionFrame with a frame.
// The host calls it with the frame and the error code; it must not return.
using ExceptionRestoreProc = void (*)(ExceptionFrame* frame, Int32 errorCode);

// ---------------------------------------------------------------------------
// Procedure shapes that the host calls through callbacks
// ---------------------------------------------------------------------------

using PlugInMainProc = Bool16 (*)(UInt32 hostVersion, UInt32* outVersion,
                                  GenericProc* outHandshake,
                                  const HostDataRecord* hostData);
using HandshakeProc = Bool16 (*)(UInt32 version, HandshakeRecord* record);
using SetupProc = Bool16 (*)(UInt32 version, SetupRecord* record);
using PlainBoolProc = Bool16 (*)();                      // init, unload, notification registration
using ItemProc = Bool16 (*)(void* clientData);           // execute, enabled, marked
using ToolbarEnumProc = Bool16 (*)(ToolButton button, void* clientData);
using ToolActivateProc = void (*)(ToolRecord* tool, Bool16 persistent);
using ToolDeactivateProc = void (*)(ToolRecord* tool);
using ToolClickProc = Bool16 (*)(ToolRecord* tool, PageView view, Int16 x, Int16 y, Int16 flags, Int16 clicks);
using ToolCursorProc = Bool16 (*)(ToolRecord* tool, PageView view, Int16 x, Int16 y);
using ToolTypeProc = Atom (*)();
using ToolPersistentProc = Bool16 (*)(ToolRecord* tool);
using AnnotClickProc = Bool16 (*)(AnnotHandlerRecord* handler, Annot annot, PageView view, Int16 x, Int16 y, Int16 flags, Int16 clicks);
using AnnotCursorProc = Bool16 (*)(AnnotHandlerRecord* handler, Annot annot, PageView view, Int16 x, Int16 y);
using AnnotViewRectProc = void (*)(AnnotHandlerRecord* handler, PageView view, Annot annot, DeviceRect* out);
using AnnotSelectProc = void (*)(AnnotHandlerRecord* handler, Annot annot, PageView view);
using AnnotDrawProc = void (*)(AnnotHandlerRecord* handler, Annot annot, PageView view);
using AnnotTypeProc = Atom (*)(AnnotHandlerRecord* handler);
using AnnotValueProc = Fixed (*)(AnnotHandlerRecord* handler, Annot annot);
// The text procedure of PDModel::EnumTextSelectionText: one run of text at a
// time; answers true to go on.
using TextRunProc = Bool16 (*)(void* clientData, Font font, Fixed size,
                               const Color* color, const char* text, Int32 length);

// ---------------------------------------------------------------------------
// Notifications (AcroView::RegisterNotification)
// ---------------------------------------------------------------------------

enum NotificationSelector : Int32 {
  kNotifyAppQuit = 1,
  kNotifyFrontDocChanged = 2,
  kNotifySelectionCleared = 9,
  kNotifySelectionMade = 10,
  kNotifyPageViewDrawn = 13,
  kNotifyAnnotAdded = 36,
  kNotifyAnnotRemoved = 38,
  kNotifyAnnotWithoutDate = 39,
  kNotifyAnnotKeyChanged = 41,
};

using AppQuitHandler = void (*)(void* clientData);
using FrontDocChangedHandler = void (*)(ViewDoc front, void* clientData);
using SelectionClearedHandler = void (*)(ViewDoc doc, void* clientData);
using SelectionMadeHandler = void (*)(ViewDoc doc, Atom type, void* data, void* clientData);
using PageViewDrawnHandler = void (*)(PageView view, void* clientData);
using AnnotAddedHandler = void (*)(Page page, Annot annot, Int32 error, void* clientData);
using AnnotRemovedHandler = void (*)(Page page, Int32 index, Int32 error, void* clientData);
using AnnotWithoutDateHandler = void (*)(Annot annot, void* clientData);
using AnnotKeyChangedHandler = void (*)(Annot annot, Atom key, Int32 error, void* clientData);

// ---------------------------------------------------------------------------
// Stock cursors (AcroView::GetStockCursor)
// ---------------------------------------------------------------------------

enum StockCursorId : Int32 {
  kStockArrowCursor = 0,
  kStockWaitCursor = 1112,
};

// ---------------------------------------------------------------------------
// The tables. Each list entry: X(selector, Name, result, (parameters)).
// ---------------------------------------------------------------------------

// Core: handed over in the HandshakeRecord.
#define OMBRA_CORE_OPS(X)                                                                   \
  /* Registers a frame; restore is called with it when a guarded call fails. */            \
  X(2, PushExceptionFrame, void, (ExceptionFrame* frame, ExceptionRestoreProc restore))     \
  /* Removes the top frame. */                                                             \
  X(3, PopExceptionFrame, void, ())                                                         \
  /* The code of the error being handled. */                                               \
  X(4, GetExceptionCode, Int32, ())                                                         \
  /* The atom of a name, made when new. */                                                 \
  X(5, AtomFromString, Atom, (const char* name))                                            \
  /* True when an atom for the name exists; never creates one. */                          \
  X(6, LookUpAtom, Bool16, (const char* name, Atom* out))                                   \
  /* The atom's text; owned by the host. */                                                \
  X(7, StringFromAtom, const char*, (Atom atom))                                            \
  /* Wraps a plug-in procedure for the host. */                                            \
  X(8, MakeCallback, Callback, (ExtensionId extension, GenericProc proc))                   \
  /* A table by name atom and version, or null. */                                         \
  X(10, GetTable, HostTable, (Atom name, UInt32 version))                                   \
  /* A host property's text, or null; owned by the host. */                                \
  X(11, GetHostProperty, const char*, (Atom key))

#define OMBRA_ACROSUPPORT_OPS(X)                                                            \
  X(1, AllocMemory, void*, (std::size_t size))                                              \
  X(2, ReallocMemory, void*, (void* block, std::size_t size))                               \
  X(3, FreeMemory, void, (void* block))                                                     \
  /* Writes the error's text, zero-terminated, into the buffer and answers it. */          \
  X(4, GetErrorText, char*, (Int32 code, char* buffer, Int32 size))                         \
  X(12, MultiplyFixed, Fixed, (Fixed a, Fixed b))                                           \
  X(13, DivideFixed, Fixed, (Fixed a, Fixed b))                                             \
  X(21, GetDefaultFileSystem, FileSystem, ())                                               \
  /* The path's text; owned by the host, valid until the next call. */                     \
  X(22, PathToString, const char*, (FileSystem fs, PathHandle path, Int32 reserved))        \
  /* A new path; released with ReleasePath. */                                             \
  X(23, PathFromString, PathHandle, (FileSystem fs, const char* text, Int32 reserved))      \
  X(25, ReleasePath, void, (FileSystem fs, PathHandle path))                                \
  /* The file's path; released with ReleasePath. */                                        \
  X(37, AcquireFilePath, PathHandle, (FileHandle file))

#define OMBRA_COS_OPS(X)                                                                    \
  X(1, ObjectsEqual, Bool16, (CosObj a, CosObj b))                                          \
  X(2, GetObjectType, Int32, (CosObj obj))                                                  \
  X(6, NewNull, CosObj, ())                                                                 \
  X(8, NewFixed, CosObj, (CosDoc doc, Bool16 indirect, Fixed value))                        \
  X(10, NewName, CosObj, (CosDoc doc, Bool16 indirect, Atom name))                          \
  X(12, NewArray, CosObj, (CosDoc doc, Bool16 indirect, Int32 capacity))                    \
  X(17, GetFixedValue, Fixed, (CosObj obj))                                                 \
  X(18, GetBooleanValue, Bool16, (CosObj obj))                                              \
  /* The string's bytes (owned by the host); its length is stored through length. */       \
  X(20, GetStringValue, const char*, (CosObj obj, Int32* length))                           \
  X(21, GetDictValue, CosObj, (CosObj dict, Atom key))                                      \
  X(22, PutDictValue, void, (CosObj dict, Atom key, CosObj value))                          \
  X(25, GetArrayElement, CosObj, (CosObj array, Int32 index))                               \
  X(26, PutArrayElement, void, (CosObj array, Int32 index, CosObj value))                   \
  X(29, GetArrayLength, Int32, (CosObj array))

#define OMBRA_PDMODEL_OPS(X)                                                                \
  X(2, NewGoToAction, Action, (Doc doc, Dest dest, Doc destDoc))                            \
  X(5, IsActionValid, Bool16, (Action action))                                              \
  X(6, GetActionSubtype, Atom, (Action action))                                             \
  X(8, GetActionDest, Dest, (Action action))                                                \
  X(9, GetActionCosObject, CosObj, (Action action))                                         \
  X(11, GetActionFileSpec, FileSpec, (Action action))                                       \
  /* A new annotation, not on the page until inserted. */                                  \
  X(14, NewAnnot, Annot, (Page page, Atom subtype, const FixedRect* rect))                  \
  X(15, IsAnnotValid, Bool16, (Annot annot))                                                \
  X(16, GetAnnotSubtype, Atom, (Annot annot))                                               \
  X(17, GetAnnotRect, void, (Annot annot, FixedRect* out))                                  \
  X(18, SetAnnotRect, void, (Annot annot, const FixedRect* rect))                           \
  X(19, AnnotsEqual, Bool16, (Annot a, Annot b))                                            \
  X(20, GetAnnotColor, Bool16, (Annot annot, Color* out))                                   \
  X(21, SetAnnotColor, void, (Annot annot, const Color* color))                             \
  /* Copies the title, zero-terminated, into the buffer; answers its length. */            \
  X(22, GetAnnotTitle, Int32, (Annot annot, char* buffer, Int32 size))                      \
  X(23, SetAnnotTitle, void, (Annot annot, const char* text, Int32 length))                 \
  X(24, GetAnnotDate, Bool16, (Annot annot, DateRecord* out))                               \
  X(25, SetAnnotDate, void, (Annot annot, const DateRecord* date))                          \
  X(26, GetAnnotCosObject, CosObj, (Annot annot))                                           \
  X(27, GetAnnotDict, CosObj, (Annot annot))                                                \
  X(32, GetLinkBorder, void, (Annot link, BorderRecord* out))                               \
  X(33, SetLinkBorder, void, (Annot link, const BorderRecord* border))                      \
  X(34, SetLinkAction, void, (Annot link, Action action))                                   \
  X(35, GetLinkAction, Action, (Annot link))                                                \
  X(37, SetAnnotFlags, void, (Annot annot, Int32 flags))                                    \
  /* A new entry after bookmark, in the outline at once (DestroyBookmark takes it out). */  \
  X(38, AddNewSiblingBookmark, Bookmark, (Bookmark bookmark, const char* title))            \
  /* A new last child, in the outline at once (DestroyBookmark takes it out). */            \
  X(39, AddNewChildBookmark, Bookmark, (Bookmark bookmark, const char* title))              \
  X(48, IsBookmarkValid, Bool16, (Bookmark bookmark))                                       \
  X(49, GetParentBookmark, Bookmark, (Bookmark bookmark))                                   \
  X(61, SetBookmarkAction, void, (Bookmark bookmark, Action action))                        \
  X(74, GetDocFlags, Int32, (Doc doc))                                                      \
  X(78, GetCosDoc, CosDoc, (Doc doc))                                                       \
  X(79, GetDocFile, FileHandle, (Doc doc))                                                  \
  X(82, GetRootBookmark, Bookmark, (Doc doc))                                               \
  X(83, GetPageCount, Int32, (Doc doc))                                                     \
  /* A page by 0-based number; released with ReleasePage. */                               \
  X(84, AcquirePage, Page, (Doc doc, Int32 pageNumber))                                     \
  X(100, NewWordFinder, WordFinder, (Doc doc, Int32 r1, void* r2, void* r3, Int32 r4, Int16 flags, void* clientData)) \
  X(101, GetWordAt, Word, (WordFinder finder, Int32 index))                                 \
  X(103, NewTextSelectionFromRect, TextSelection, (Doc doc, Int32 pageNumber, const FixedRect* rect)) \
  /* Copies the /Info entry, bounded and zero-terminated; non-zero when it exists. */      \
  X(104, GetDocInfo, Int32, (Doc doc, const char* key, char* buffer, Int32 size))           \
  X(114, GetDocPermissions, Int32, (Doc doc))                                               \
  X(116, Op116, void, (const char* in, char* out, Int32 length))                            \
  X(118, GetFontName, Int32, (Font font, char* buffer, Int32 size))                         \
  X(124, GetFontMetrics, void, (Font font, void* buffer, Int32 size))                       \
  X(137, GetPageNumber, Int32, (Page page))                                                 \
  X(138, ReleasePage, void, (Page page))                                                    \
  X(139, GetPageDoc, Doc, (Page page))                                                      \
  /* The crop box, else the media box. */                                                  \
  X(146, GetPageBox, void, (Page page, FixedRect* out))                                     \
  X(147, SetPageBox, void, (Page page, Fixed left, Fixed top, Fixed right, Fixed bottom))   \
  X(152, GetAnnot, Annot, (Page page, Int32 index))                                         \
  /* Makes an annotation and inserts it after index (-1 front, -2 end). */                 \
  X(153, AddNewAnnot, Annot, (Page page, Int32 index, Atom subtype, const FixedRect* rect)) \
  X(154, InsertAnnot, void, (Page page, Int32 index, Annot annot))                          \
  X(155, RemoveAnnot, void, (Page page, Int32 index))                                       \
  X(156, GetAnnotIndex, Int32, (Page page, Annot annot))                                    \
  X(157, GetAnnotCount, Int32, (Page page))                                                 \
  X(215, NewDest, Dest, (Doc doc, Page page, Atom fitType, const FixedRect* rect, Fixed zoom, Int32 pageNumber)) \
  X(217, IsDestValid, Bool16, (Dest dest))                                                  \
  X(218, GetDestAttributes, void, (Dest dest, Int32* pageNumber, Atom* fitType, FixedRect* rect, Fixed* zoom)) \
  X(221, DestroyTextSelection, void, (TextSelection selection))                             \
  /* proc: a TextRunProc wrapped by Core::MakeCallback. */                                  \
  X(223, EnumTextSelectionText, void, (TextSelection selection, Callback proc, void* clientData)) \
  X(224, GetTextSelectionPage, Int32, (TextSelection selection))                            \
  X(228, GetTextSelectionRange, void, (TextSelection selection, Int32 index, TextRange* out)) \
  X(229, GetTextSelectionRangeCount, Int32, (TextSelection selection))                      \
  /* The host takes over the range array. */                                               \
  X(230, NewTextSelection, TextSelection, (Page page, TextRange* ranges, Int32 count))      \
  X(231, AcquireWordList, void, (WordFinder finder, Int32 pageNumber, Word** words, void* reserved, Word** sorted, Int32* count)) \
  X(233, ReleaseWordList, void, (WordFinder finder, Int32 pageNumber))                      \
  X(234, DestroyWordFinder, void, (WordFinder finder))                                      \
  X(236, GetWordLength, Int32, (Word word))                                                 \
  X(237, GetWordText, void, (Word word, char* buffer, Int32 size))                          \
  X(243, GetWordCharStyle, Style, (WordFinder finder, Word word, Int32 charIndex))          \
  X(245, GetWordQuad, Bool16, (Word word, Int32 index, Quad* out))                          \
  X(249, GetStyleFont, Font, (Style style))                                                 \
  X(250, GetStyleFontSize, Fixed, (Style style))                                            \
  X(259, FileSpecToString, void, (FileSpec spec, char* buffer, Int32 size))                 \
  X(263, ClearDocFlags, void, (Doc doc, Int32 flags))                                       \
  /* Takes an entry of an open document's outline (not the root, which raises) */           \
  /* and every entry below it out of the outline: an entry just added that the */           \
  /* plug-in could not complete, for example. Its neighbours and parent are */              \
  /* linked and counted again. The host owns the entries; the handles of those */           \
  /* taken out are no longer valid (IsBookmarkValid answers false for them). */             \
  X(264, DestroyBookmark, void, (Bookmark bookmark))

#define OMBRA_ACROVIEW_OPS(X)                                                               \
  /* Answers the 1-based number of the button pressed. */                                  \
  X(4, ShowAlert, Int32, (Int16 icon, const char* message, const char* button1, const char* button2, const char* button3, Int32 reserved)) \
  X(5, ShowMessage, void, (const char* message))                                            \
  X(7, GetViewerVersion, void, (Int16* major, Int16* minor))                                \
  X(12, GetFrontDocument, ViewDoc, ())                                                      \
  X(15, GetProgressMonitor, ProgressProcs*, (void** clientData))                            \
  X(16, GetMenubar, Menubar, ())                                                            \
  X(17, GetToolbar, Toolbar, ())                                                            \
  X(18, GetActiveTool, ToolRecord*, ())                                                     \
  X(21, SetActiveTool, void, (ToolRecord* tool, Bool16 persistent))                         \
  X(24, RegisterTool, void, (ToolRecord* tool))                                             \
  X(27, RegisterAnnotHandler, void, (AnnotHandlerRecord* handler))                          \
  X(31, GetHostColor, const Color*, (Int32 which))                                          \
  X(35, IsHostColorOn, Bool16, ())                                                          \
  X(41, RegisterNotification, Bool16, (Int32 selector, ExtensionId extension, Callback handler, void* clientData)) \
  X(43, OpenDocumentFromPath, ViewDoc, (PathHandle path, FileSystem fs, Int32 reserved))    \
  X(48, GetDocModel, Doc, (ViewDoc doc))                                                    \
  X(49, GetPageView, PageView, (ViewDoc doc))                                               \
  X(50, GetDocWindow, HostWindow, (ViewDoc doc))                                            \
  X(55, PrintPages, void, (ViewDoc doc, Int32 firstPage, Int32 lastPage, Int32 psLevel, Bool16 binaryOK, Bool16 shrinkToFit)) \
  X(56, GetSelectionType, Atom, (ViewDoc doc))                                              \
  X(57, GetSelection, void*, (ViewDoc doc))                                                 \
  /* The host takes over the data and frees it when the selection changes. */              \
  X(58, SetSelection, void, (ViewDoc doc, Atom type, void* data, Bool16 highlight))         \
  X(60, ClearSelection, void, (ViewDoc doc, Bool16 highlight))                              \
  X(63, ShowSelectionProperties, void, (ViewDoc doc))                                       \
  X(64, ShowSelection, void, (ViewDoc doc))                                                 \
  /* Released with ReleaseMenu. */                                                         \
  X(71, AcquireMenuByName, Menu, (Menubar menubar, const char* name))                       \
  /* Released with ReleaseMenuItem. */                                                     \
  X(74, AcquireMenuItemByName, MenuItem, (Menubar menubar, const char* name))               \
  X(76, GetMenubarIndex, Int32, (Menubar menubar, Menu menu))                               \
  X(77, AddMenuToMenubar, void, (Menubar menubar, Menu menu, Int32 position))               \
  X(78, NewMenu, Menu, (const char* title, const char* name, ExtensionId extension))        \
  X(80, ReleaseMenu, void, (Menu menu))                                                     \
  X(84, GetMenuItemCount, Int32, (Menu menu))                                               \
  X(86, GetMenuItemIndex, Int32, (Menu menu, MenuItem item))                                \
  /* Inserts at a 0-based position; a position past the end appends. */                   \
  X(89, AddMenuItem, void, (Menu menu, MenuItem item, Int32 position))                      \
  X(90, NewMenuItem, MenuItem, (const char* title, const char* name, Menu submenu, Bool16 longOnly, Int32 shortcut, Int32 flags, HBITMAP bitmap, ExtensionId extension)) \
  X(92, ReleaseMenuItem, void, (MenuItem item))                                             \
  X(99, SetMenuItemExecuteProc, void, (MenuItem item, Callback proc, void* clientData))     \
  X(100, SetMenuItemEnableProc, void, (MenuItem item, Callback proc, void* clientData))     \
  X(101, SetMenuItemMarkProc, void, (MenuItem item, Callback proc, void* clientData))       \
  X(106, GetParentMenu, Menu, (MenuItem item))                                              \
  X(107, GetPageViewDocument, ViewDoc, (PageView view))                                     \
  X(108, GetPageViewAperture, void, (PageView view, DeviceRect* out))                       \
  X(109, GetPageViewPage, Page, (PageView view))                                            \
  X(110, GetPageViewZoom, Fixed, (PageView view))                                           \
  X(112, GetPageViewPageNumber, Int32, (PageView view))                                     \
  X(113, GetPageViewColor, void, (PageView view, Color* out))                               \
  X(114, SetPageViewColor, void, (PageView view, const Color* color))                       \
  X(115, BeginPageEdit, void, (PageView view))                                              \
  X(116, EndPageEdit, void, (PageView view))                                                \
  X(117, GoToPage, void, (PageView view, Int32 pageNumber))                                 \
  X(125, MakeDestFromView, Dest, (PageView view, Atom fitType, Doc doc))                    \
  X(126, InvalidateRect, void, (PageView view, const DeviceRect* rect))                     \
  X(127, DrawNow, void, (PageView view))                                                    \
  X(130, DrawRectOutline, void, (PageView view, const DeviceRect* rect, Int32 lineWidth, Fixed* dashes, Int32 dashCount)) \
  X(131, FillRect, void, (PageView view, const DeviceRect* rect))                           \
  X(132, GetMousePosition, void, (PageView view, Int16* x, Int16* y))                       \
  X(133, DragNewRect, void, (PageView view, Int16 x, Int16 y, DeviceRect* out))             \
  X(134, DragExistingRect, void, (PageView view, Int16 x, Int16 y, const DeviceRect* start, DeviceRect* out, Int32 r1, Int32 r2)) \
  X(141, FindAnnotAtPoint, Bool16, (PageView view, Int16 x, Int16 y, Annot* out))          \
  X(142, GetAnnotDeviceRect, void, (PageView view, Annot annot, DeviceRect* out))           \
  /* Released with ReleasePageViewPort; the first word is the window handle. */            \
  X(148, AcquirePageViewPort, void*, (PageView view))                                       \
  X(149, ReleasePageViewPort, void, (PageView view, void* port))                            \
  X(152, PagePointToDevice, void, (PageView view, const FixedPoint* point, Int16* x, Int16* y)) \
  X(153, DevicePointToPage, void, (PageView view, Int16 x, Int16 y, FixedPoint* out))       \
  X(154, PageRectToDevice, void, (PageView view, const FixedRect* rect, DeviceRect* out))   \
  X(155, DeviceRectToPage, void, (PageView view, const DeviceRect* rect, FixedRect* out))   \
  X(156, GetModifierKeys, Int32, ())                                                        \
  X(157, IsMouseButtonDown, Bool16, ())                                                     \
  X(158, Op158, ViewDoc, (Int32 reserved))                                                  \
  X(159, GetStockCursor, HCURSOR, (Int32 id))                                               \
  X(160, SetCursor, void, (HCURSOR cursor))                                                 \
  X(161, GetCursor, HCURSOR, ())                                                            \
  X(163, GetToolbarButtonByName, ToolButton, (Toolbar toolbar, Atom name))                  \
  /* Runs proc per button, in toolbar order, until it answers false. */                    \
  X(164, EnumToolbarButtons, void, (Toolbar toolbar, Callback proc, void* clientData))      \
  /* before != 0 puts the button before the neighbour; a null neighbour appends. */        \
  X(165, AddToolbarButton, void, (Toolbar toolbar, ToolButton button, Bool16 before, ToolButton neighbour)) \
  X(167, ToolbarHasRoom, Bool16, (Toolbar toolbar, Int32 buttons, Int32 separators))       \
  X(168, UpdateToolbar, void, (Toolbar toolbar))                                            \
  X(169, NewToolbarButton, ToolButton, (Atom name, HBITMAP bitmap, Bool16 external, Bool16 separator)) \
  X(171, RemoveToolbarButton, void, (ToolButton button))                                    \
  X(173, GetToolbarButtonName, Atom, (ToolButton button))                                   \
  X(175, SetButtonExecuteProc, void, (ToolButton button, Callback proc, void* clientData))  \
  X(176, SetButtonEnableProc, void, (ToolButton button, Callback proc, void* clientData))   \
  X(177, SetButtonMarkProc, void, (ToolButton button, Callback proc, void* clientData))     \
  X(183, NewWindowFromPlatformWindow, HostWindow, (Int32 layer, Int32 flags, void* r, ExtensionId extension, HWND window)) \
  X(184, DestroyWindow, void, (HostWindow window))                                          \
  X(193, GetWindowTitle, Bool16, (HostWindow window, char* buffer, Int32 size))             \
  X(200, Op200, void, (HostWindow window))                                                  \
  X(214, SetButtonHelpText, void, (ToolButton button, const char* text))

// The table that the viewer offers as "Win" is acquired and never called.
#define OMBRA_WIN_OPS(X)

// Every table: (C++ name, table name given to Core::GetTable, index list).
#define OMBRA_HOST_TABLES(T)                 \
  T(Core, "Core", OMBRA_CORE_OPS)            \
  T(AcroSupport, "AcroSupport", OMBRA_ACROSUPPORT_OPS) \
  T(Cos, "Cos", OMBRA_COS_OPS)               \
  T(PDModel, "PDModel", OMBRA_PDMODEL_OPS)   \
  T(AcroView, "AcroView", OMBRA_ACROVIEW_OPS) \
  T(Win, "Win", OMBRA_WIN_OPS)

enum class TableId : int {
#define OMBRA_TABLE_ENUM(Name, Text, Ops) Name,
  OMBRA_HOST_TABLES(OMBRA_TABLE_ENUM)
#undef OMBRA_TABLE_ENUM
  Count
};
constexpr int kTableCount = static_cast<int>(TableId::Count);

// Procedure types and selectors, per table: ombra::ops::AcroView::ShowAlert_Proc,
// ombra::ops::AcroView::ShowAlert_Selector, ombra::ops::AcroView::kTableSize.
namespace ops {
#define OMBRA_OP_TYPES(sel, Name, Ret, Params)              \
  using Name##_Proc = Ret(*) Params;                        \
  inline constexpr int Name##_Selector = sel;
#define OMBRA_OP_MAX(sel, Name, Ret, Params) (sel) > m ? (sel) : m,
#define OMBRA_TABLE_TYPES(TName, Text, Ops)                                   \
  namespace TName {                                                           \
  inline constexpr const char* kName = Text;                                  \
  Ops(OMBRA_OP_TYPES)                                                         \
  constexpr int MaxSelector() {                                               \
    int m = 0;                                                                \
    int all[] = {Ops(OMBRA_OP_MAX) 0};                                        \
    for (int v : all) m = v > m ? v : m;                                      \
    return m;                                                                 \
  }                                                                           \
  inline constexpr int kTableSize = MaxSelector() + 1;                        \
  }
OMBRA_HOST_TABLES(OMBRA_TABLE_TYPES)
#undef OMBRA_TABLE_TYPES
#undef OMBRA_OP_MAX
#undef OMBRA_OP_TYPES
}  // namespace ops

// ---------------------------------------------------------------------------
// Calling side (plug-ins): the tables a plug-in acquired at its handshake.
// ---------------------------------------------------------------------------

// Defined by the plug-in frame: the table pointers of this library, indexed
// by TableId; null until the handshake obtained them.
extern HostTable gBoundTables[kTableCount];

template <TableId T, int Selector, class Signature>
struct HostCall;

template <TableId T, int Selector, class R, class... P>
struct HostCall<T, Selector, R(P...)> {
  R operator()(P... args) const {
    auto proc = reinterpret_cast<R (*)(P...)>(gBoundTables[static_cast<int>(T)][Selector]);
    return proc(args...);
  }
};

#define OMBRA_OP_CALL(sel, Name, Ret, Params) \
  inline constexpr HostCall<kTable, sel, Ret Params> Name{};
#define OMBRA_TABLE_CALLS(TName, Text, Ops)              \
  namespace TName {                                      \
  inline constexpr TableId kTable = TableId::TName;      \
  Ops(OMBRA_OP_CALL)                                     \
  }
OMBRA_HOST_TABLES(OMBRA_TABLE_CALLS)
#undef OMBRA_TABLE_CALLS
#undef OMBRA_OP_CALL

}  // namespace ombra
