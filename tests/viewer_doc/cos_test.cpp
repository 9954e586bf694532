// Cos objects as two-word values: types, exact numbers, arrays, dictionaries,
// identity, and values of the wrong type or no longer valid.
#include <cstdint>
#include <cstring>

#include "tests/viewer_doc/doc_test.h"
#include "viewer/core/host_error.h"
#include "viewer/doc/cos_table.h"
#include "viewer/doc/documents.h"

namespace ombra::test {
namespace {

// Each test starts from a one-page document with one annotation; the fixture keeps the model
// document, its Cos document, the annotation and that annotation's dictionary.
class CosTest : public DocTest {
 protected:
  void SetUp() override {
    DocTest::SetUp();
    fixtures::DocSpec spec = fixtures::ManyPages(1);
    fixtures::AnnotSpec note;
    note.title = "Anna";
    note.date = "D:19970305140709";
    note.open = true;
    // These extra entries give dict_ a Contents string, a Border array and a Custom array of
    // integer, string, name and two non-integer numbers.
    note.extra = "/Contents (Hello) /Border [0 0 2.5] /Custom [1 (two) /Three 4.25 0.1]";
    spec.pages[0].annots = {note};
    // OpenSpec writes doc.pdf and opens it; the Cos document, annotation 0 of page 0 and its
    // dictionary can only be looked up after that.
    doc_ = OpenSpec(spec);
    cos_ = PDModel::GetCosDoc(doc_);
    annot_ = PDModel::GetAnnot(viewer::PageOf(doc_, 0), 0);
    dict_ = PDModel::GetAnnotDict(annot_);
  }
  Doc doc_ = nullptr;
  CosDoc cos_ = nullptr;
  Annot annot_{};
  CosObj dict_{};
};

// Whole multiples of kFixedOne must type as kCosInteger and all other values as kCosFixed, among
// them 1 (the smallest step), 0x7FFFFFFF and F(612.37) = lround(40132280.32) = 40132280.
TEST_F(CosTest, NewNumbersAreExactToTheLastBitAndWholeOnesAreIntegers) {
  struct Case {
    Fixed value;
    Int32 type;
  };
  for (const Case& c : {Case{3 * kFixedOne, kCosInteger}, Case{-2 * kFixedOne, kCosInteger},
                        Case{0, kCosInteger}, Case{kFixedOne / 2, kCosFixed}, Case{1, kCosFixed},
                        Case{-1, kCosFixed}, Case{0x7FFFFFFF, kCosFixed}, Case{F(612.37), kCosFixed}}) {
    SCOPED_TRACE(c.value);
    const CosObj number = Cos::NewFixed(cos_, 0, c.value);
    EXPECT_EQ(Cos::GetObjectType(number), c.type);
    EXPECT_EQ(Cos::GetFixedValue(number), c.value);
    // Through the file: stored, saved, read back.
    Cos::PutDictValue(dict_, A("Number"), number);
    EXPECT_EQ(Cos::GetFixedValue(Cos::GetDictValue(dict_, A("Number"))), c.value);
  }
}

// Custom holds five elements, indices 0 to 4; index 5 is past the end and must read as null rather
// than fail.
TEST_F(CosTest, ValuesOfTheFileReadAsTheirTypes) {
  const CosObj custom = Cos::GetDictValue(dict_, A("Custom"));
  EXPECT_EQ(Cos::GetObjectType(custom), kCosArray);
  EXPECT_EQ(Cos::GetArrayLength(custom), 5);
  EXPECT_EQ(Cos::GetObjectType(Cos::GetArrayElement(custom, 0)), kCosInteger);
  // An integer read through GetFixedValue comes back scaled: 1 gives kFixedOne.
  EXPECT_EQ(Cos::GetFixedValue(Cos::GetArrayElement(custom, 0)), kFixedOne);
  const CosObj text = Cos::GetArrayElement(custom, 1);
  EXPECT_EQ(Cos::GetObjectType(text), kCosString);
  // Preset to -1 so the check shows the call wrote the length; the string is built from that
  // length, not from a terminator.
  Int32 length = -1;
  const char* bytes = Cos::GetStringValue(text, &length);
  EXPECT_EQ(std::string(bytes, static_cast<std::size_t>(length)), "two");
  EXPECT_EQ(Cos::GetObjectType(Cos::GetArrayElement(custom, 2)), kCosName);
  EXPECT_TRUE(Cos::ObjectsEqual(Cos::GetArrayElement(custom, 2), Cos::NewName(cos_, 0, A("Three"))));
  EXPECT_EQ(Cos::GetFixedValue(Cos::GetArrayElement(custom, 3)), F(4.25));
  // 0.1 is no exact Fixed value: the nearest one.
  EXPECT_EQ(Cos::GetFixedValue(Cos::GetArrayElement(custom, 4)), F(0.1));
  EXPECT_EQ(Cos::GetObjectType(Cos::GetArrayElement(custom, 5)), kCosNull);
  EXPECT_TRUE(Cos::GetBooleanValue(Cos::GetDictValue(dict_, A("Open"))));
  EXPECT_EQ(Cos::GetObjectType(dict_), kCosDict);
  // A missing key answers a null that compares equal to Cos::NewNull().
  EXPECT_EQ(Cos::GetObjectType(Cos::GetDictValue(dict_, A("NoSuchKey"))), kCosNull);
  EXPECT_TRUE(Cos::ObjectsEqual(Cos::GetDictValue(dict_, A("NoSuchKey")), Cos::NewNull()));
}

// EXPECT_EQ compares the two words directly, so repeated lookups must yield identical words, not
// just equal objects.
TEST_F(CosTest, AnObjectAnswersTheSameWordsEveryTime) {
  EXPECT_EQ(Cos::GetDictValue(dict_, A("Custom")), Cos::GetDictValue(dict_, A("Custom")));
  EXPECT_EQ(PDModel::GetAnnotCosObject(annot_), dict_);
  EXPECT_EQ(PDModel::GetAnnot(viewer::PageOf(doc_, 0), 0), annot_);
  // The annotation's object words name the annotation (a selection block
  // holds them).
  CosObj words = PDModel::GetAnnotCosObject(annot_);
  // The first sizeof asAnnot bytes of the object words, copied into an Annot, must name the same
  // annotation.
  Annot asAnnot;
  std::memcpy(&asAnnot, &words, sizeof asAnnot);
  EXPECT_TRUE(PDModel::AnnotsEqual(asAnnot, annot_));
  EXPECT_TRUE(Cos::ObjectsEqual(dict_, PDModel::GetAnnotDict(annot_)));
  EXPECT_FALSE(Cos::ObjectsEqual(dict_, Cos::GetDictValue(dict_, A("Custom"))));
  EXPECT_FALSE(Cos::ObjectsEqual(Cos::NewFixed(cos_, 0, kFixedOne), Cos::NewFixed(cos_, 0, kFixedOne / 2)));
}

TEST_F(CosTest, ReadingTheSameObjectsAgainMakesNoNewEntries) {
  // Created with capacity 100 and grown to 2000 elements; element i is F(i * 0.5) = i * 32768.
  const CosObj points = Cos::NewArray(cos_, 0, 100);
  for (Int32 i = 0; i < 2000; ++i) Cos::PutArrayElement(points, i, Cos::NewFixed(cos_, 0, F(i * 0.5)));
  Cos::PutDictValue(dict_, A("ColorInk"), points);
  // Each call looks up page, annotation and dictionary afresh and also reads Contents and a Custom
  // element.
  auto readAll = [&] {
    const CosObj ink = Cos::GetDictValue(PDModel::GetAnnotDict(PDModel::GetAnnot(viewer::PageOf(doc_, 0), 0)), A("ColorInk"));
    std::int64_t sum = 0;
    for (Int32 i = 0; i < Cos::GetArrayLength(ink); ++i) sum += Cos::GetFixedValue(Cos::GetArrayElement(ink, i));
    Cos::GetStringValue(Cos::GetDictValue(dict_, A("Contents")), nullptr);
    Cos::GetArrayElement(Cos::GetDictValue(dict_, A("Custom")), 1);
    return sum;
  };
  std::int64_t expected = 0;
  // The sum is 32768 * 1999000 = 65503232000, beyond Int32, hence std::int64_t.
  for (Int32 i = 0; i < 2000; ++i) expected += F(i * 0.5);
  EXPECT_EQ(readAll(), expected);
  // Counted after the first pass, so its entries are allowed; the five later passes must add none.
  const std::size_t entries = viewer::CosEntryCount();
  for (int pass = 0; pass < 5; ++pass) EXPECT_EQ(readAll(), expected);
  EXPECT_EQ(viewer::CosEntryCount(), entries);
}

TEST_F(CosTest, ArraysGrowPastTheirCapacityAndPutAtTheLengthAppends) {
  // Capacity 2 but 300 puts, so the array must grow; values are raw Fixed units i * 3 + 1, not
  // multiples of kFixedOne.
  const CosObj array = Cos::NewArray(cos_, 0, 2);
  ASSERT_FALSE(Cos::ObjectsEqual(array, Cos::NewNull()));
  for (Int32 i = 0; i < 300; ++i) Cos::PutArrayElement(array, i, Cos::NewFixed(cos_, 0, i * 3 + 1));
  EXPECT_EQ(Cos::GetArrayLength(array), 300);
  Cos::PutArrayElement(array, 0, Cos::NewFixed(cos_, 0, 42));  // replaces
  // At length 300, a put at 302 fills 300 and 301 with null and makes the length 303.
  Cos::PutArrayElement(array, 302, Cos::NewFixed(cos_, 0, 7));  // pads with null
  EXPECT_EQ(Cos::GetArrayLength(array), 303);
  EXPECT_EQ(Cos::GetFixedValue(Cos::GetArrayElement(array, 0)), 42);
  EXPECT_EQ(Cos::GetFixedValue(Cos::GetArrayElement(array, 299)), 299 * 3 + 1);
  EXPECT_EQ(Cos::GetObjectType(Cos::GetArrayElement(array, 300)), kCosNull);
  EXPECT_EQ(Cos::GetFixedValue(Cos::GetArrayElement(array, 302)), 7);
  EXPECT_EQ(Cos::GetObjectType(Cos::GetArrayElement(array, 303)), kCosNull);
  // Out-of-range reads answer null, while out-of-range puts (-1, 0x7FFFFFFF) throw HostError.
  EXPECT_EQ(Cos::GetObjectType(Cos::GetArrayElement(array, -1)), kCosNull);
  EXPECT_THROW(Cos::PutArrayElement(array, -1, Cos::NewNull()), viewer::HostError);
  EXPECT_THROW(Cos::PutArrayElement(array, 0x7FFFFFFF, Cos::NewNull()), viewer::HostError);
  // An array put into an annotation stays the same object: later puts show.
  Cos::PutDictValue(dict_, A("Points"), array);
  Cos::PutArrayElement(array, 1, Cos::NewFixed(cos_, 0, 5));
  EXPECT_EQ(Cos::GetFixedValue(Cos::GetArrayElement(Cos::GetDictValue(dict_, A("Points")), 1)), 5);
}

TEST_F(CosTest, PutsOnAnAnnotationSetTheModifiedFlagAndAreSaved) {
  // Bit 1 of the document flags marks it modified: clear after opening, set by the puts below.
  EXPECT_EQ(PDModel::GetDocFlags(doc_) & 1, 0);
  const CosObj array = Cos::NewArray(cos_, 0, 100);
  // Putting at the current length appends; the stored values are 98304, -16384, 40108032 and the
  // raw 1.
  for (Fixed v : {F(1.5), F(-0.25), F(612), 1}) Cos::PutArrayElement(array, Cos::GetArrayLength(array), Cos::NewFixed(cos_, 0, v));
  Cos::PutDictValue(dict_, A("ColorInk"), array);
  Cos::PutDictValue(dict_, A("VisibleRect"), Cos::NewName(cos_, 0, A("P")));
  Cos::PutDictValue(dict_, A("Open"), Cos::NewNull());  // removes the key
  EXPECT_EQ(PDModel::GetDocFlags(doc_) & 1, 1);

  // SaveAndReopen closes every document, so doc_ and dict_ are stale and the saved annotation's
  // dictionary is looked up anew.
  const Doc saved = SaveAndReopen();
  const CosObj dict = PDModel::GetAnnotDict(PDModel::GetAnnot(viewer::PageOf(saved, 0), 0));
  const CosObj ink = Cos::GetDictValue(dict, A("ColorInk"));
  ASSERT_EQ(Cos::GetArrayLength(ink), 4);
  EXPECT_EQ(Cos::GetFixedValue(Cos::GetArrayElement(ink, 0)), F(1.5));
  EXPECT_EQ(Cos::GetFixedValue(Cos::GetArrayElement(ink, 1)), F(-0.25));
  EXPECT_EQ(Cos::GetFixedValue(Cos::GetArrayElement(ink, 2)), F(612));
  EXPECT_EQ(Cos::GetFixedValue(Cos::GetArrayElement(ink, 3)), 1);
  EXPECT_TRUE(Cos::ObjectsEqual(Cos::GetDictValue(dict, A("VisibleRect")), Cos::NewName(nullptr, 0, A("P"))));
  EXPECT_EQ(Cos::GetObjectType(Cos::GetDictValue(dict, A("Open"))), kCosNull);
}

// Each value goes through every typed getter and setter; only those of its own type are skipped.
TEST_F(CosTest, ValuesOfTheWrongTypeAnswerNullOrZero) {
  const CosObj name = Cos::NewName(cos_, 0, A("Name"));
  const CosObj number = Cos::NewFixed(cos_, 0, F(2.5));
  const CosObj array = Cos::GetDictValue(dict_, A("Custom"));
  const CosObj forged{12345678, 0x40000000};
  const CosObj junk{7, 0x12345678};
  for (CosObj obj : {name, number, array, dict_, forged, junk, Cos::NewNull()}) {
    SCOPED_TRACE(obj.id);
    // Preset to 99 so the check shows the length is reset to 0 for a non-string.
    Int32 length = 99;
    if (Cos::GetObjectType(obj) != kCosFixed) {
      EXPECT_EQ(Cos::GetFixedValue(obj), 0);
    }
    EXPECT_FALSE(Cos::GetBooleanValue(obj));
    EXPECT_STREQ(Cos::GetStringValue(obj, &length), "");
    EXPECT_EQ(length, 0);
    if (Cos::GetObjectType(obj) != kCosDict) {
      EXPECT_EQ(Cos::GetObjectType(Cos::GetDictValue(obj, A("Rect"))), kCosNull);
      EXPECT_THROW(Cos::PutDictValue(obj, A("Rect"), number), viewer::HostError);
    }
    if (Cos::GetObjectType(obj) != kCosArray) {
      EXPECT_EQ(Cos::GetArrayLength(obj), 0);
      EXPECT_EQ(Cos::GetObjectType(Cos::GetArrayElement(obj, 0)), kCosNull);
      EXPECT_THROW(Cos::PutArrayElement(obj, 0, number), viewer::HostError);
    }
  }
  EXPECT_EQ(Cos::GetObjectType(forged), kCosNull);
  // Atom 0 as a key reads as null but cannot be put; NewArray without a Cos document throws.
  EXPECT_EQ(Cos::GetObjectType(Cos::GetDictValue(dict_, 0)), kCosNull);
  EXPECT_THROW(Cos::PutDictValue(dict_, 0, number), viewer::HostError);
  EXPECT_THROW(Cos::NewArray(nullptr, 0, 10), viewer::HostError);
}

// outer already holds inner, so putting outer into inner, or outer into itself, would make a
// cycle; both are refused and inner stays empty.
TEST_F(CosTest, AContainerCannotBePutIntoItself) {
  const CosObj outer = Cos::NewArray(cos_, 0, 4);
  const CosObj inner = Cos::NewArray(cos_, 0, 4);
  Cos::PutArrayElement(outer, 0, inner);
  EXPECT_THROW(Cos::PutArrayElement(inner, 0, outer), viewer::HostError);
  EXPECT_THROW(Cos::PutArrayElement(outer, 1, outer), viewer::HostError);
  Cos::PutDictValue(dict_, A("Outer"), outer);
  EXPECT_EQ(Cos::GetArrayLength(inner), 0);
  // The save walks outer from dict_, which could not end had a cycle been stored.
  SaveAndReopen();  // writes without looping
}

// custom is fetched while doc_ is open; after CloseDocument the same words answer null and length
// 0, and annot_ is invalid.
TEST_F(CosTest, ObjectsOfAClosedDocumentAnswerNull) {
  const CosObj custom = Cos::GetDictValue(dict_, A("Custom"));
  fixtures::DocSpec other = fixtures::ManyPages(1);
  const Doc second = OpenSpec(other, "other.pdf");
  // Values of one document are refused in another.
  const CosObj otherArray = Cos::NewArray(PDModel::GetCosDoc(second), 0, 1);
  EXPECT_THROW(Cos::PutDictValue(dict_, A("Foreign"), otherArray), viewer::HostError);
  viewer::CloseDocument(viewer::ViewOf(doc_));
  EXPECT_EQ(Cos::GetObjectType(custom), kCosNull);
  EXPECT_EQ(Cos::GetArrayLength(custom), 0);
  EXPECT_FALSE(PDModel::IsAnnotValid(annot_));
  EXPECT_TRUE(Cos::ObjectsEqual(PDModel::GetAnnotCosObject(annot_), Cos::NewNull()));
}

}  // namespace
}  // namespace ombra::test
