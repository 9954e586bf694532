// Focus, activation and window lifetime.
#include "platform/classlib.h"
#include "platform_test.h"

namespace {

// Records the focus messages it receives.
class Spy : public CWnd {
 public:
  Spy(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
  // When set, losing the focus makes the window move it straight to this handle, so a test can
  // watch the focus being taken back in the middle of a change.
  HWND moveBackOnKillFocus = nullptr;

  // Logs set, kill and destroy under the spy's name, then passes every message on to CWnd so that
  // default handling still runs.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_SETFOCUS) log_->push_back(name_ + " set");
    if (message == WM_KILLFOCUS) {
      log_->push_back(name_ + " kill");
      if (moveBackOnKillFocus != nullptr) ::SetFocus(moveBackOnKillFocus);
    }
    if (message == WM_DESTROY) log_->push_back(name_ + " destroy");
    return CWnd::WindowProc(message, wParam, lParam);
  }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

class FocusTest : public PlatformTest {
 protected:
  HWND Make(const char* text, HWND parent = nullptr) {
    DWORD style = parent != nullptr ? WS_CHILD | WS_VISIBLE : WS_POPUP | WS_VISIBLE;
    return CreateWindowEx(0, "Window", text, style, 0, 0, 50, 20, parent, nullptr, nullptr, nullptr);
  }
  std::vector<std::string> log_;
};

TEST_F(FocusTest, LosingWindowHearsFirstThenTheReceivingOne) {
  Spy a("a", &log_), b("b", &log_);
  a.Attach(Make("a"));
  b.Attach(Make("b"));
  // SetFocus returns the previous focus window: none at first, then a. Setting the same window
  // again returns it and sends nothing, so the log holds one set/kill pair.
  EXPECT_EQ(SetFocus(a.m_hWnd), nullptr);
  EXPECT_EQ(SetFocus(b.m_hWnd), a.m_hWnd);
  EXPECT_EQ(SetFocus(b.m_hWnd), b.m_hWnd);  // no change, no messages
  EXPECT_EQ(GetFocus(), b.m_hWnd);
  EXPECT_EQ(log_, (std::vector<std::string>{"a set", "a kill", "b set"}));
}

TEST_F(FocusTest, WindowLosingTheFocusMayTakeItBack) {
  Spy a("a", &log_), b("b", &log_);
  a.Attach(Make("a"));
  b.Attach(Make("b"));
  SetFocus(a.m_hWnd);
  a.moveBackOnKillFocus = a.m_hWnd;
  log_.clear();
  // a's kill handler sets the focus back to a while b is gaining it. b never hears set and a hears
  // no second set, so the log holds only a kill.
  SetFocus(b.m_hWnd);
  EXPECT_EQ(GetFocus(), a.m_hWnd);
  EXPECT_EQ(log_, (std::vector<std::string>{"a kill"}));
}

TEST_F(FocusTest, InvalidWindowDoesNotTakeTheFocus) {
  HWND a = Make("a");
  SetFocus(a);
  HWND gone = Make("gone");
  DestroyWindow(gone);
  // A destroyed handle is rejected with nullptr, and the focus stays where it was.
  EXPECT_EQ(SetFocus(gone), nullptr);
  EXPECT_EQ(GetFocus(), a);
}

// A window object that lives as long as its window, as a modeless window's
// does.
class SelfDeleting : public CWnd {
 public:
  explicit SelfDeleting(bool* deleted) : deleted_(deleted) {}
  ~SelfDeleting() override { *deleted_ = true; }

 protected:
  // Deletes the object once its window is fully gone, so the window owns the object and the object
  // must be made with new.
  void PostNcDestroy() override { delete this; }

 private:
  bool* deleted_;
};

TEST_F(FocusTest, DestroyingAWindowTakesItsChildrenAndTheFocus) {
  Spy parent("parent", &log_), child("child", &log_);
  parent.Attach(Make("parent"));
  child.Attach(Make("child", parent.m_hWnd));
  HWND childHandle = child.m_hWnd;
  SetFocus(childHandle);
  bool deleted = false;
  auto* owned = new SelfDeleting(&deleted);
  owned->Attach(Make("owned child", parent.m_hWnd));
  log_.clear();
  // Destroying the parent also destroys its children. The parent hears WM_DESTROY before its
  // child, the child's focus is cleared, both spies' handles are reset, and the self-deleting
  // child's object is deleted.
  EXPECT_TRUE(DestroyWindow(parent.m_hWnd));
  EXPECT_EQ(log_, (std::vector<std::string>{"parent destroy", "child destroy"}));
  EXPECT_FALSE(IsWindow(childHandle));
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(parent.m_hWnd, nullptr);
  EXPECT_EQ(child.m_hWnd, nullptr);
  EXPECT_TRUE(deleted);
}

// A modeless window's object that ends its own window when asked to close,
// and with it itself.
class ClosesItself : public SelfDeleting {
 public:
  using SelfDeleting::SelfDeleting;

 protected:
  void OnClose() { DestroyWindow(); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ClosesItself, SelfDeleting)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

// The message that deleted the object is finished without touching it
// (the sanitizer build catches a use after free).
TEST_F(FocusTest, AnObjectMayDeleteItselfWhileHandlingAMessage) {
  bool deleted = false;
  auto* window = new ClosesItself(&deleted);
  window->Attach(Make("closes itself"));
  const HWND handle = window->m_hWnd;
  // The close handler destroys the window, and PostNcDestroy deletes the object before SendMessage
  // returns 0.
  EXPECT_EQ(::SendMessage(handle, WM_CLOSE, 0, 0), 0);
  EXPECT_TRUE(deleted);
  EXPECT_FALSE(IsWindow(handle));
}

// The spy goes out of scope with its window still attached. The window is destroyed, yet log_
// stays empty because the object is detached before the window ends.
TEST_F(FocusTest, ObjectDestroyedFirstTakesItsWindowAlong) {
  HWND handle = nullptr;
  {
    Spy spy("spy", &log_);
    spy.Attach(Make("spy"));
    handle = spy.m_hWnd;
  }
  EXPECT_FALSE(IsWindow(handle));
  EXPECT_TRUE(log_.empty()) << "the detached object heard its window's end";
}

TEST_F(FocusTest, PlacementOfChildWindowsFollowsTheParentsClientArea) {
  HWND parent = CreateWindowEx(0, "Window", "p", WS_POPUP | WS_CAPTION, 100, 50, 300, 200, nullptr, nullptr,
                               nullptr, nullptr);
  HWND child = Make("c", parent);
  MoveWindow(child, 10, 20, 30, 40, FALSE);
  RECT rect{};
  GetWindowRect(child, &rect);
  // left is 100 + 3 + 10 = 113, the same x that mapping the child's origin to the screen gives.
  // The client area is 6 narrower and 25 shorter than the 300 by 200 window.
  EXPECT_EQ(rect.left, 100 + 3 + 10);
  EXPECT_EQ(rect.top, 50 + 3 + 19 + 20);
  EXPECT_EQ(rect.right - rect.left, 30);
  GetClientRect(parent, &rect);
  EXPECT_EQ(rect.right, 300 - 6);
  EXPECT_EQ(rect.bottom, 200 - 25);
  POINT point{0, 0};
  MapWindowPoints(child, nullptr, &point, 1);
  EXPECT_EQ(point.x, 113);
  // The screen is 1024 wide by default, and SetScreenSize changes what GetSystemMetrics reports.
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  platform::SetScreenSize(800, 600);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
}

}  // namespace
