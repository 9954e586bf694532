// A loaded module (a stand-in for a plug-in) has its own instance handle,
// application object and resources, and they go when it is unloaded.
#include <dlfcn.h>

#include "platform/classlib.h"
#include "platform/scripted_user.h"
#include "platform_test.h"

namespace {

using platform::DialogStep;

class ModuleTest : public PlatformTest {};

// Looks a name up in the loaded library and casts it to the function type given. dlsym answers
// null for a name it cannot find.
template <typename Function>
Function Symbol(void* library, const char* name) {
  return reinterpret_cast<Function>(dlsym(library, name));
}

TEST_F(ModuleTest, EachModuleFindsItsOwnResources) {
  // RTLD_NOW binds every symbol at load time. RTLD_LOCAL keeps the module's symbols from resolving
  // names in later loads.
  void* library = dlopen(PLATFORM_TEST_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  auto instance = Symbol<HINSTANCE (*)()>(library, "ModuleInstance")();
  auto inits = Symbol<int (*)()>(library, "ModuleInitCount");
  auto exits = Symbol<int (*)()>(library, "ModuleExitCount");
  auto run = Symbol<int (*)(int*)>(library, "RunModuleDialog");
  ASSERT_NE(instance, nullptr);
  EXPECT_NE(instance, platform::ThisModule());
  // An address inside the module maps to the module's instance; an address in the C library does
  // not.
  EXPECT_EQ(platform::ModuleOfAddress(reinterpret_cast<const void*>(run)), instance);
  EXPECT_EQ(platform::ModuleOfAddress(reinterpret_cast<const void*>(&dlopen)) == instance, false);

  // Attaching runs the module's InitInstance, which counts one init.
  EXPECT_TRUE(platform::AttachModule(instance));
  EXPECT_EQ(inits(), 1);

  HBITMAP mine = LoadBitmap(platform::ThisModule(), MAKEINTRESOURCE(7));
  // Resource 7 is a different bitmap in each module: 20 pixels wide in the test program and 3 in
  // the module.
  HBITMAP theirs = LoadBitmap(instance, MAKEINTRESOURCE(7));
  BITMAP a{}, b{};
  GetObject(mine, sizeof a, &a);
  GetObject(theirs, sizeof b, &b);
  EXPECT_EQ(a.bmWidth, 20);
  EXPECT_EQ(b.bmWidth, 3);
  char text[64];
  LoadString(instance, 10, text, sizeof text);
  EXPECT_STREQ(text, "From the module.");

  // The first answer "x" is not a number for the integer field, so Enter is refused with the one
  // message box checked below. The answer "5" then passes.
  platform::QueueDialogAnswer({DialogStep::SetText(1000, "x"), DialogStep::Enter(), DialogStep::SetText(1000, "5"),
                               DialogStep::Enter()});
  int value = 0;
  EXPECT_EQ(run(&value), IDOK);
  EXPECT_EQ(value, 5);
  auto runs = platform::DialogRuns();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].shown.caption, "Module Dialog");
  // The white background comes from the SetDialogBkColor call in the module's InitInstance.
  EXPECT_EQ(runs[0].shown.background, 0xFFFFFFu);  // the module's application's colours
  auto boxes = platform::MessageBoxRuns();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "platform_test_module");

  platform::DetachModule(instance);
  EXPECT_EQ(exits(), 1);
  DeleteObject(mine);
  DeleteObject(theirs);
  ASSERT_EQ(dlclose(library), 0);
  // Once the module is unloaded, its dialog templates and application object are no longer found.
  EXPECT_FALSE(platform::HasDialogTemplate(instance, MAKEINTRESOURCE(100)));
  EXPECT_EQ(platform::AppOfModule(instance), nullptr);
}

}  // namespace
