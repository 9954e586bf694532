// A shared library named like a plug-in that has no PlugInMain.
extern "C" int NotAPlugIn() { return 1; }
