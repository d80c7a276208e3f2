/*
 * Pins down the archive's byte format and the cause it reports for each kind of bad input. Most
 * tests write through Store into a memory file, compare the bytes with a hand-built sequence and
 * read them again through Load, while LoadCause turns a thrown archive exception into a value to
 * compare. The small serializable classes supply a plain record, a class derived from it, an
 * unrelated class and owners of nested objects. Objects read through a pointer belong to the
 * reader, so the tests put them into unique_ptr.
 */
#include "platform/mfc/Archive.h"

#include "platform/mfc/File.h"
#include "platform/mfc/ObArray.h"
#include "platform/mfc/StringArray.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

// Serializable classes cannot live in an anonymous namespace: their run-time class
// functions would be unused there.
namespace archive_test {

// The basic record of these tests: its body is the four bytes of the thickness, which follow the
// object's tag or class record.
class CPlate : public CObject {
    DECLARE_SERIAL(CPlate)
public:
    LONG m_thickness = 0;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_thickness;
        else
            ar >> m_thickness;
    }
};
IMPLEMENT_SERIAL(CPlate, CObject, 0)

class CThickPlate : public CPlate {
    // Inherits Serialize, so its body has the same four bytes as a plate and only the class name
    // in the stream tells them apart.
    DECLARE_SERIAL(CThickPlate)
};
IMPLEMENT_SERIAL(CThickPlate, CPlate, 0)

class CBolt : public CObject {
    DECLARE_SERIAL(CBolt)
};
// The class record of CBolt in the bad-input test carries this schema number too, so the only
// thing wrong there is the kind of class.
IMPLEMENT_SERIAL(CBolt, CObject, 3)

// Reads an owned plate through the archive's object mechanism.
void ReadOwned(CArchive& ar, std::unique_ptr<CPlate>& plate)
{
    // If the read throws, reset is not reached and the caller's plate stays as it was.
    CPlate* read = nullptr;
    ar >> read;
    plate.reset(read);
}

// Holds another object through the archive's object mechanism.
class CJoint : public CObject {
    DECLARE_SERIAL(CJoint)
public:
    std::unique_ptr<CPlate> m_plate;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_plate.get();
        else
            ReadOwned(ar, m_plate);
    }
};
IMPLEMENT_SERIAL(CJoint, CObject, 0)

class CPlatePair : public CObject {
    DECLARE_SERIAL(CPlatePair)
public:
    // The pair owns its plates, so deleting a pair whose reading failed halfway also deletes the
    // plate already read.
    std::unique_ptr<CPlate> m_first;
    std::unique_ptr<CPlate> m_second;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_first.get() << m_second.get();
            return;
        }
        // The order must match the storing branch, because nothing in the stream says which member
        // an object belongs to.
        ReadOwned(ar, m_first);
        ReadOwned(ar, m_second);
    }
};
IMPLEMENT_SERIAL(CPlatePair, CObject, 0)

} // namespace archive_test

using namespace archive_test;

namespace {

using Bytes = std::vector<BYTE>;

Bytes Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        // The inner scope destroys the archive before GetData is called, so bytes it may still
        // hold back have reached the file by then.
        CArchive ar(&file, CArchive::store);
        write(ar);
    }
    return file.GetData();
}

template <class Read>
void Load(const Bytes& bytes, Read read)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    read(ar);
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// Catches archive exceptions only; an exception of another type passes through and fails the test.
// A read that completes answers none, which is not among the causes the tests expect.
CArchiveException::Cause LoadCause(const Bytes& bytes, const std::function<void(CArchive&)>& read)
{
    try {
        Load(bytes, read);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

} // namespace

TEST(Archive, PrimitivesAreLittleEndianAndRaw)
{
    const Bytes bytes = Store([](CArchive& ar) {
        // The type of each operand decides how many bytes are written: 1 + 2 + 4 + 4 + 8 + 4 + 8
        // make the 31 bytes expected below.
        ar << BYTE(0x12) << WORD(0x3456) << LONG(-2) << DWORD(0x89ABCDEF) << 1.5 << 0.5f << LONGLONG(-1);
    });
    const Bytes expected{0x12, 0x56, 0x34, 0xFE, 0xFF, 0xFF, 0xFF, 0xEF, 0xCD, 0xAB, 0x89,
                         0,    0,    0,    0,    0,    0,    0xF8, 0x3F,  // 1.5
                         0,    0,    0,    0x3F,                            // 0.5f
                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(bytes, expected);

    Load(bytes, [](CArchive& ar) {
        BYTE b = 0;
        WORD w = 0;
        LONG l = 0;
        DWORD d = 0;
        double x = 0;
        float f = 0;
        LONGLONG ll = 0;
        ar >> b >> w >> l >> d >> x >> f >> ll;
        EXPECT_EQ(b, 0x12);
        EXPECT_EQ(w, 0x3456);
        EXPECT_EQ(l, -2);
        EXPECT_EQ(d, 0x89ABCDEFu);
        EXPECT_EQ(x, 1.5);
        EXPECT_EQ(f, 0.5f);
        EXPECT_EQ(ll, -1);
    });
}

TEST(Archive, StringLengthPrefixes)
{
    struct Case {
        int length;
        Bytes prefix;
    };
    // The lengths sit on both sides of each change of form. Up to 254 the length is one byte; from
    // 255 it is 0xFF and a WORD; from 65534 it is 0xFF, 0xFFFF and a DWORD. The WORD form stops at
    // 65533 because 0xFFFE in that place announces a wide string, as the bad-input test shows.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        const CString text(static_cast<char>('a' + c.length % 26), c.length);
        const Bytes bytes = Store([&](CArchive& ar) { ar << text; });
        EXPECT_EQ(bytes, Concat({c.prefix, Text(text.str())})) << "length " << c.length;
        Load(bytes, [&](CArchive& ar) {
            // The old content proves that reading replaces the text, which matters most for length
            // 0, where no characters follow the prefix.
            CString read("stale");
            ar >> read;
            EXPECT_EQ(read, text) << "length " << c.length;
        });
    }
}

TEST(Archive, CountsBelowAndAboveTheWordLimit)
{
    struct Case {
        DWORD_PTR count;
        Bytes bytes;
    };
    // A count fits in a WORD up to 0xFFFE. The value 0xFFFF marks the long form, so a count of
    // exactly 0xFFFF must itself be written as the mark and a DWORD.
    const Case cases[] = {
        {0, {0x00, 0x00}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {0x12345, {0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        const Bytes bytes = Store([&](CArchive& ar) { ar.WriteCount(c.count); });
        EXPECT_EQ(bytes, c.bytes) << c.count;
        Load(bytes, [&](CArchive& ar) { EXPECT_EQ(ar.ReadCount(), c.count); });
    }
}

TEST(Archive, ObjectsCarryClassRecordsAndBackReferences)
{
    CPlate first;
    first.m_thickness = 5;
    CPlate second;
    second.m_thickness = 6;
    const Bytes bytes = Store([&](CArchive& ar) {
        // Null is tag 0 and takes no index. Classes and objects draw their indices from one
        // counter, so the class is 1, the first plate 2 and the second 3. A class already seen is
        // written as its index with the high bit set, 0x8001, and an object already seen as its
        // bare index.
        ar << static_cast<const CObject*>(nullptr) << &first << &second << &first;
    });
    const Bytes expected = Concat({
        {0x00, 0x00},                                     // null
        {0xFF, 0xFF, 0x00, 0x00, 0x06, 0x00},             // new class, schema 0, name length 6
        Text("CPlate"),                                   // class index 1
        {0x05, 0x00, 0x00, 0x00},                         // first (object index 2)
        {0x01, 0x80, 0x06, 0x00, 0x00, 0x00},             // class 1 again, second (index 3)
        {0x02, 0x00},                                     // first again
    });
    EXPECT_EQ(bytes, expected);

    Load(bytes, [](CArchive& ar) {
        CPlate* none = nullptr;
        CPlate* a = nullptr;
        CPlate* b = nullptr;
        CPlate* again = nullptr;
        ar >> none >> a >> b >> again;
        // The fourth pointer is left out because it is the same object as the first; owning it too
        // would delete the plate twice.
        std::unique_ptr<CPlate> ownA(a), ownB(b);
        EXPECT_EQ(none, nullptr);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->m_thickness, 5);
        EXPECT_EQ(b->m_thickness, 6);
        EXPECT_EQ(again, a);
    });
}

TEST(Archive, ObjectArrayAndStringArray)
{
    CPlate plate;
    plate.m_thickness = 9;
    CObArray objects;
    // The array holds bare pointers and does not delete them, so a plate on the stack may be
    // added.
    objects.Add(&plate);
    objects.Add(nullptr);
    CStringArray texts;
    texts.Add("x");
    texts.Add("yz");
    const Bytes bytes = Store([&](CArchive& ar) {
        // The two arrays follow each other with nothing between them, so the reader must take them
        // in the same order.
        objects.Serialize(ar);
        texts.Serialize(ar);
    });
    Load(bytes, [](CArchive& ar) {
        CObArray readObjects;
        CStringArray readTexts;
        readObjects.Serialize(ar);
        readTexts.Serialize(ar);
        ASSERT_EQ(readObjects.GetSize(), 2);
        // The array read back does not delete its elements either, so the test takes over the
        // plate. The second element is null and needs no owner.
        std::unique_ptr<CObject> owned(readObjects[0]);
        EXPECT_EQ(static_cast<CPlate*>(readObjects[0])->m_thickness, 9);
        EXPECT_EQ(readObjects[1], nullptr);
        ASSERT_EQ(readTexts.GetSize(), 2);
        EXPECT_EQ(readTexts[1], "yz");
    });
}

TEST(Archive, BadInputRaisesTheMatchingCause)
{
    const auto readPlate = [](CArchive& ar) {
        std::unique_ptr<CPlate> plate;
        ReadOwned(ar, plate);
    };
    const auto readText = [](CArchive& ar) {
        CString text;
        ar >> text;
    };
    const auto readPlates = [](CArchive& ar) {
        CObArray plates;
        plates.Serialize(ar);
    };
    // A complete new-class record with schema 0 and a name of 6 characters, but without the
    // object's data, so that a case can add as much of it as it needs.
    const Bytes plateClass = Concat({{0xFF, 0xFF, 0x00, 0x00, 0x06, 0x00}, Text("CPlate")});
    const std::string longName(64, 'C');

    struct Case {
        const char* what;
        Bytes bytes;
        std::function<void(CArchive&)> read;
        CArchiveException::Cause cause;
    };
    // The rows aim at one check each. The string that is too long announces 0x1000 characters and
    // supplies two, the huge one announces 0x7FFFFFFF, and the array count is 0x0FFFFFFF with no
    // elements behind it. CBolt is a known class with the right schema but is no plate. In the
    // last two rows the tags 0x0005 and 0x8003 name object 5 and class 3 in a stream where nothing
    // has been read yet.
    const Case cases[] = {
        {"object ends inside its record", Concat({plateClass, {0x05, 0x00}}), readPlate, CArchiveException::endOfFile},
        {"stream ends inside a class name", {0xFF, 0xFF, 0x00, 0x00, 0x06, 0x00, 'C', 'P'}, readPlate,
         CArchiveException::endOfFile},
        {"string longer than the stream", {0xFF, 0x00, 0x10, 'a', 'b'}, readText, CArchiveException::endOfFile},
        {"huge string length", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, readText, CArchiveException::endOfFile},
        {"wide string", {0xFF, 0xFE, 0xFF, 0x01, 'a', 0}, readText, CArchiveException::genericException},
        {"count larger than the stream", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, readPlates, CArchiveException::endOfFile},
        {"schema differs", Concat({{0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00}, Text("CPlate"), {0, 0, 0, 0}}), readPlate,
         CArchiveException::badSchema},
        {"unknown class", Concat({{0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00}, Text("CNobody")}), readPlate,
         CArchiveException::badClass},
        {"class name of 64 characters", Concat({{0xFF, 0xFF, 0x00, 0x00, 64, 0x00}, Text(longName)}), readPlate,
         CArchiveException::badClass},
        {"class of another kind", Concat({{0xFF, 0xFF, 0x03, 0x00, 0x05, 0x00}, Text("CBolt")}), readPlate,
         CArchiveException::badClass},
        {"reference to an object never read", {0x05, 0x00}, readPlate, CArchiveException::badIndex},
        {"reference to a class never read", {0x03, 0x80}, readPlate, CArchiveException::badIndex},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadCause(c.bytes, c.read), c.cause) << c.what;
}

TEST(Archive, DerivedClassesSatisfyARequestForTheirBase)
{
    CThickPlate thick;
    thick.m_thickness = 12;
    const Bytes bytes = Store([&](CArchive& ar) { ar << &thick; });
    Load(bytes, [](CArchive& ar) {
        CPlate* plate = nullptr;
        ar >> plate;
        std::unique_ptr<CPlate> owned(plate);
        ASSERT_NE(plate, nullptr);
        // Shows that the object was made from the class named in the stream and not from the class
        // of the pointer that asked for it.
        EXPECT_TRUE(plate->IsKindOf(RUNTIME_CLASS(CThickPlate)));
        EXPECT_EQ(plate->m_thickness, 12);
    });
}

TEST(Archive, NestedObjectFailureLeavesNothingBehind)
{
    CJoint joint;
    joint.m_plate = std::make_unique<CPlate>();
    Bytes bytes = Store([&](CArchive& ar) { ar << &joint; });
    // The last four bytes are the plate's thickness. With one gone the read fails inside the
    // plate, which is itself being read inside the joint, so both objects exist when the exception
    // starts.
    bytes.pop_back();
    // The sanitizer build reports a leak if the half-read joint or plate survive.
    EXPECT_EQ(LoadCause(bytes, [](CArchive& ar) {
                  CJoint* read = nullptr;
                  ar >> read;
                  // Reached only if the read succeeds against expectation; the joint is then
                  // freed, so the sole failure reported is the missing cause.
                  const std::unique_ptr<CJoint> owned(read);
              }),
              CArchiveException::endOfFile);
}

TEST(Archive, OldClassNameReadsAsItsSuccessor)
{
    // The name has 9 characters and the schema is 0, the same as that of CPlate, so the alias
    // alone decides whether the record can be read.
    const Bytes bytes = Concat({{0xFF, 0xFF, 0x00, 0x00, 0x09, 0x00}, Text("COldPlate"), {0x07, 0, 0, 0}});
    Load(bytes, [](CArchive& ar) {
        // The alias must be set before the object is read, because the class name is looked up
        // while the record is being read.
        ar.SetClassAlias("COldPlate", RUNTIME_CLASS(CPlate));
        CPlate* plate = nullptr;
        ar >> plate;
        std::unique_ptr<CPlate> owned(plate);
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->m_thickness, 7);
    });
}

TEST(Archive, MisuseOfDirection)
{
    CMemFile file;
    CArchive storing(&file, CArchive::store);
    LONG value = 0;
    // For reading from a storing archive just the type of the exception is checked; the opposite
    // direction below checks its cause as well.
    EXPECT_THROW(storing >> value, CArchiveException);
    CMemFile source(Bytes{1, 2, 3, 4});
    CArchive loading(&source, CArchive::load);
    try {
        loading << LONG(1);
        // FAIL leaves the test by returning, not by throwing, so the handler below does not
        // swallow it.
        FAIL() << "writing to a loading archive";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
    }
}

TEST(Archive, FileRoundTrip)
{
    const auto path = std::filesystem::temp_directory_path() / "zv-archive-test.bin";
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        // Declared after the file, the archive is destroyed before it and can still write to an
        // open file. The scope closes both before the file is opened again for reading.
        CArchive ar(&file, CArchive::store);
        ar << CString("wall") << 3.25;
    }
    {
        CFile file(path.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        CString text;
        double value = 0;
        ar >> text >> value;
        EXPECT_EQ(text, "wall");
        EXPECT_EQ(value, 3.25);
        // Both values have been consumed, so the archive is at the end of the file and a further
        // read must throw instead of leaving the old number in place.
        EXPECT_THROW(ar >> value, CArchiveException);
    }
    std::filesystem::remove(path);
    // With the file removed, opening it for reading throws the file's own exception type and not
    // that of the archive.
    EXPECT_THROW(CFile(path.c_str(), CFile::modeRead), CFileException);
}

TEST(Archive, ANewObjectMustBeNew)
{
    CPlate plate;
    // The stream holds a new plate, a reference back to it and a null; ReadNewObject may accept
    // only the first.
    const Bytes bytes = Store([&](CArchive& ar) { ar << &plate << &plate << static_cast<const CObject*>(nullptr); });
    Load(bytes, [](CArchive& ar) {
        std::unique_ptr<CObject> first(ar.ReadNewObject(RUNTIME_CLASS(CPlate)));
        EXPECT_NE(first, nullptr);
        // Each round reads the next tag in the stream, so the names must stay in the order in
        // which the tags were written. A refused tag is consumed, which lets the second round
        // reach the null.
        for (const char* what : {"a reference to it", "a null"}) {
            try {
                ar.ReadNewObject(RUNTIME_CLASS(CPlate));
                FAIL() << what;
            } catch (const CArchiveException& e) {
                EXPECT_EQ(e.m_cause, CArchiveException::badIndex) << what;
            }
        }
    });
}

TEST(Archive, IndicesFrom0x7FFFOnAreWrittenLong)
{
    // Class 1, plates 2 to 0x8001, then the plate at index 0x7FFF again, a new class at 0x8002
    // and its object at 0x8003, and that class again.
    std::vector<std::unique_ptr<CPlate>> plates;
    // The class takes index 1, so the plate at position i gets index i + 2, and the thickness i
    // identifies it after reading.
    for (int i = 0; i < 0x8000; ++i) {
        plates.push_back(std::make_unique<CPlate>());
        plates.back()->m_thickness = i;
    }
    CThickPlate thick, thicker;
    const Bytes bytes = Store([&](CArchive& ar) {
        for (auto& plate : plates)
            ar << plate.get();
        // Position 0x7FFD is the plate with index 0x7FFF, the first index that no longer fits the
        // short form.
        ar << plates[0x7FFD].get() << &thick << &thicker;
    });
    const Bytes thickClass = Concat({{0xFF, 0xFF, 0x00, 0x00, 0x0B, 0x00}, Text("CThickPlate")});
    // The WORD 0x7FFF announces that a DWORD with the real index follows. For a class the high bit
    // of that DWORD is set: 02 80 00 80 is 0x80008002, class 0x8002.
    const Bytes tail = Concat({{0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00},     // object 0x7FFF
                               thickClass, {0, 0, 0, 0},                  // class 0x8002, object 0x8003
                               {0xFF, 0x7F, 0x02, 0x80, 0x00, 0x80}, {0, 0, 0, 0}}); // class 0x8002 again
    // Guards the next line, where stepping back by more bytes than were written would leave the
    // buffer.
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - static_cast<std::ptrdiff_t>(tail.size())));

    Load(bytes, [](CArchive& ar) {
        std::vector<std::unique_ptr<CObject>> owned;
        for (int i = 0; i < 0x8000; ++i) {
            CPlate* plate = nullptr;
            ar >> plate;
            owned.emplace_back(plate);
        }
        CPlate* again = nullptr;
        CPlate* first = nullptr;
        CPlate* second = nullptr;
        ar >> again >> first >> second;
        // The repeated plate is not added, because the loop has already stored the same pointer.
        owned.emplace_back(first);
        owned.emplace_back(second);
        EXPECT_EQ(again->m_thickness, 0x7FFD);
        EXPECT_TRUE(first->IsKindOf(RUNTIME_CLASS(CThickPlate)));
        EXPECT_TRUE(second->IsKindOf(RUNTIME_CLASS(CThickPlate)));
        EXPECT_NE(first, second);
    });
}

TEST(Archive, WhatAFailedObjectReadIsForgotten)
{
    // A pair whose first plate was read and whose second is of an unknown class: the pair and
    // its first plate are deleted, and a later reference to that plate (object 4, after the
    // pair's class 1, the pair 2 and the plate's class 3) is refused, not a dangling pointer.
    const Bytes bytes = Concat({{0xFF, 0xFF, 0x00, 0x00, 0x0A, 0x00}, Text("CPlatePair"),
                                {0xFF, 0xFF, 0x00, 0x00, 0x06, 0x00}, Text("CPlate"), {0x09, 0, 0, 0},
                                {0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00}, Text("CNobody"),
                                {0x04, 0x00}});
    Load(bytes, [](CArchive& ar) {
        CPlatePair* pair = nullptr;
        // The read stops right after the name of the unknown class, so the next tag in the stream
        // is the reference to object 4.
        EXPECT_THROW(ar >> pair, CArchiveException);
        CPlate* plate = nullptr;
        try {
            // Nothing takes ownership here, since a pointer handed out would lead to a plate
            // already deleted.
            ar >> plate;
            FAIL() << "the deleted plate was handed out";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
        }
    });
}
