/*
 * Validates the image files that resource scripts name and extracts their dimensions. ParseBitmap
 * checks a BMP's headers, depth and size, and that the pixel data fits, then keeps the whole file.
 * ParseCursor and ParseIcon share ParsePicture. It accepts either a Windows directory file, of
 * which only the first entry is read, or a line-based text form whose pixel rows are kept. Every
 * parser writes its output only on success and reports failure through Refuse.
 */
#include "image_files.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace platform::images {

namespace {

// Reads four bytes starting at `at`, low byte first; the caller must have checked that at + 3 lies
// inside the string. For example, bytes 36 00 00 00 read as 54.
std::uint32_t ReadU32(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24);
}

std::uint16_t ReadU16(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// Stores the message when an error string was given and always answers false, so callers can
// return its result directly.
bool Refuse(std::string* error, const std::string& message) {
  if (error != nullptr) *error = message;
  return false;
}

}  // namespace

bool ParseBitmap(const std::string& bytes, BitmapImage* image, std::string* error) {
  // File header (14 bytes), then an info header of 12 (core) or 40 and more.
  if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M')
    return Refuse(error, "not a bitmap file (no BM header)");
  std::uint32_t dataOffset = ReadU32(bytes, 10);
  std::uint32_t headerSize = ReadU32(bytes, 14);
  long long width = 0;
  long long height = 0;
  int planes = 0;
  int bits = 0;
  std::uint32_t compression = 0;
  if (headerSize == 12) {
    width = ReadU16(bytes, 18);
    height = ReadU16(bytes, 20);
    planes = ReadU16(bytes, 22);
    bits = ReadU16(bytes, 24);
  } else if (headerSize >= 40 && headerSize <= 124) {
    // The longer headers are read past byte 25, so the whole header must be present first.
    if (bytes.size() < 14 + static_cast<std::size_t>(headerSize))
      return Refuse(error, "bitmap header cut short");
    width = static_cast<std::int32_t>(ReadU32(bytes, 18));
    height = static_cast<std::int32_t>(ReadU32(bytes, 22));
    planes = ReadU16(bytes, 26);
    bits = ReadU16(bytes, 28);
    compression = ReadU32(bytes, 30);
  } else {
    return Refuse(error, "unknown bitmap header size " + std::to_string(headerSize));
  }
  if (planes != 1) return Refuse(error, "bitmap with " + std::to_string(planes) + " planes");
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    return Refuse(error, "unsupported bitmap depth " + std::to_string(bits));
  // A negative height marks a top-down file, and only its magnitude is kept.
  if (height < 0) height = -height;
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767)
    return Refuse(error, "bad bitmap size");
  // Only uncompressed data has a length computable from the size; for compressed data only the
  // offset is checked.
  if (compression == 0) {
    // Rows are padded to 4 bytes: a width of 10 at 24 bits gives (240 + 31) / 32 = 8 words, so 32
    // bytes per row.
    long long rowBytes = ((width * bits + 31) / 32) * 4;
    if (dataOffset > bytes.size() ||
        static_cast<long long>(bytes.size() - dataOffset) < rowBytes * height)
      return Refuse(error, "bitmap pixel data cut short");
  } else if (dataOffset > bytes.size()) {
    return Refuse(error, "bitmap pixel data cut short");
  }
  image->width = static_cast<int>(width);
  image->height = static_cast<int>(height);
  image->bitsPerPixel = bits;
  image->bytes = bytes;
  return true;
}

namespace {

// The two picture files of a resource script that share one layout: the
// Windows directory file (reserved 0, type, count, then 16-byte entries) and
// the platform's text form.
struct PictureKind {
  std::uint16_t windowsType;  // 2 cursor, 1 icon
  const char* noun;           // "cursor", "icon"
  const char* magic;          // "ombra-cursor", "ombra-icon"
  // Whether the entry's fields at 10 and 12, and a text 'hotspot' line, are read as a hotspot.
  bool hasHotspot;
};

constexpr PictureKind kCursorKind{2, "cursor", "ombra-cursor", true};
constexpr PictureKind kIconKind{1, "icon", "ombra-icon", false};

// A Windows cursor or icon file: its first entry gives width, height (0 is
// 256), for a cursor the hotspot, and where the image lies.
bool ParseWindowsPicture(const std::string& bytes, const PictureKind& kind, CursorImage* image,
                         std::string* error) {
  const std::string noun = kind.noun;
  // Six header bytes plus one 16-byte entry are the least that holds the first entry.
  if (bytes.size() < 6 + 16) return Refuse(error, noun + " file cut short");
  std::uint16_t count = ReadU16(bytes, 4);
  if (count == 0) return Refuse(error, noun + " file without images");
  // The whole directory must be present, though only its first entry is read.
  if (bytes.size() < 6 + 16 * static_cast<std::size_t>(count)) return Refuse(error, noun + " directory cut short");
  int width = static_cast<unsigned char>(bytes[6]);
  int height = static_cast<unsigned char>(bytes[7]);
  int hotspotX = kind.hasHotspot ? ReadU16(bytes, 10) : 0;
  int hotspotY = kind.hasHotspot ? ReadU16(bytes, 12) : 0;
  std::uint32_t size = ReadU32(bytes, 14);
  std::uint32_t offset = ReadU32(bytes, 18);
  if (width == 0) width = 256;
  if (height == 0) height = 256;
  // The offset is checked first so that bytes.size() - offset cannot wrap around.
  if (offset > bytes.size() || size > bytes.size() - offset || size == 0)
    return Refuse(error, noun + " image lies outside the file");
  if (hotspotX >= width || hotspotY >= height) return Refuse(error, "hotspot outside the cursor");
  CursorImage result;
  result.width = width;
  result.height = height;
  result.hotspotX = hotspotX;
  result.hotspotY = hotspotY;
  *image = std::move(result);
  return true;
}

bool ParsePicture(const std::string& bytes, const PictureKind& kind, CursorImage* image,
                  std::string* error) {
  // A Windows file starts with a reserved zero word and its type word; any other content is tried
  // as text.
  if (bytes.size() >= 4 && bytes[0] == 0 && bytes[1] == 0 &&
      ReadU16(bytes, 2) == kind.windowsType)
    return ParseWindowsPicture(bytes, kind, image, error);
  const std::string noun = kind.noun;
  const std::string notOne = "not " + std::string(kind.windowsType == 1 ? "an " : "a ") + noun +
                             " file (neither a Windows " + noun + " nor " + kind.magic + " text)";
  std::istringstream in(bytes);
  std::string line;
  int number = 0;
  bool sawMagic = false;
  bool sawSize = false;
  CursorImage result;
  while (std::getline(in, line)) {
    ++number;
    // Trailing carriage returns are dropped so files with Windows line endings parse alike.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string where = "line " + std::to_string(number) + ": ";
    // Blank and '#' lines are skipped anywhere, also before the magic line, which must be the
    // first other line.
    if (line.empty() || line[0] == '#') continue;
    if (!sawMagic) {
      if (line != kind.magic) return Refuse(error, notOne);
      sawMagic = true;
      continue;
    }
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "size") {
      if (!(words >> result.width >> result.height) || result.width <= 0 || result.height <= 0 ||
          result.width > 256 || result.height > 256)
        return Refuse(error, where + "bad size");
      sawSize = true;
    } else if (word == "hotspot" && kind.hasHotspot) {
      if (!(words >> result.hotspotX >> result.hotspotY))
        return Refuse(error, where + "bad hotspot");
    } else {
      // Every other line is a pixel row: it must follow a size line, be exactly width characters
      // long, and use only . X O I.
      if (!sawSize) return Refuse(error, where + "pixel rows before the size line");
      if (static_cast<int>(line.size()) != result.width)
        return Refuse(error, where + "row is not " + std::to_string(result.width) + " pixels wide");
      if (line.find_first_not_of(".XOI") != std::string::npos)
        return Refuse(error, where + "pixels are one of . X O I");
      result.rows.push_back(line);
    }
  }
  if (!sawMagic) return Refuse(error, notOne);
  if (!sawSize) return Refuse(error, noun + " without a size line");
  // Rows are counted against the last size line: 'size 3 2' followed by 'X.X' and '.O.' passes,
  // while a third row fails here.
  if (static_cast<int>(result.rows.size()) != result.height)
    return Refuse(error, noun + " has " + std::to_string(result.rows.size()) + " rows, size says " +
                             std::to_string(result.height));
  // The hotspot is checked only here, after all lines, so its line may come before or after the
  // size line.
  if (result.hotspotX < 0 || result.hotspotY < 0 || result.hotspotX >= result.width ||
      result.hotspotY >= result.height)
    return Refuse(error, "hotspot outside the cursor");
  *image = std::move(result);
  return true;
}

}  // namespace

bool ParseCursor(const std::string& bytes, CursorImage* image, std::string* error) {
  return ParsePicture(bytes, kCursorKind, image, error);
}

// Parses with the icon kind, which reads no hotspot, and copies everything but the hotspot; the
// image is left untouched on failure.
bool ParseIcon(const std::string& bytes, IconImage* image, std::string* error) {
  CursorImage picture;
  if (!ParsePicture(bytes, kIconKind, &picture, error)) return false;
  image->width = picture.width;
  image->height = picture.height;
  image->rows = std::move(picture.rows);
  return true;
}

}  // namespace platform::images
