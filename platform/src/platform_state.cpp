// placeholder until the platform library lands
namespace platform { void ResetForTest() {} }
