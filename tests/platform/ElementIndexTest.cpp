/*
 * Checks that a document finds its elements by id, whatever the spacing of the ids and after
 * deletions, repeated additions and Clear. Each test fills a Document directly, without the
 * document manager, and compares it with its own set of expected ids. ExpectExactly does the
 * comparison from both sides, for ids that must be found and ids that must not.
 */
#include "TestDocument.h"

#include "Document.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace tolv;
using platformtest::Uids;

namespace
{
// Adds generic elements of the given ids; every one must be taken.
void AddAll(Document& document, const std::vector<Int64>& ids)
{
    for (Int64 id : ids)
        ASSERT_NE(document.AddElement(ElementKind::Generic, Uids::Wall, ElementId(id)), nullptr) << id;
}

// The count is compared first: if it matches and each distinct id of `present` is found, the
// document can hold nothing else.
void ExpectExactly(const Document& document, const std::set<Int64>& present, const std::vector<Int64>& absent)
{
    EXPECT_EQ(document.GetElementCount(), present.size());
    for (Int64 id : present)
    {
        const Element* element = document.FindElement(ElementId(id));
        ASSERT_NE(element, nullptr) << id;
        EXPECT_EQ(element->GetId().AsInt64(), id);
    }
    for (Int64 id : absent)
        EXPECT_EQ(document.FindElement(ElementId(id)), nullptr) << id;
}

// An evenly spaced run of ids: Ids(6, 2, 2000) gives 6, 8, and so on up to 4004.
std::vector<Int64> Ids(Int64 first, Int64 step, int count)
{
    std::vector<Int64> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(first + step * i);
    return ids;
}
} // namespace

TEST(ElementIndex, FindsElementsOfIdsInAnyPattern)
{
    // The steps change which bits of the ids differ. With 1024 the low ten bits are all alike, and
    // with 1 << 32 the whole lower half is, so a lookup using only low bits would see one value
    // 3000 times.
    for (const Int64 step : {Int64(1), Int64(7), Int64(1024), Int64(1) << 32})
    {
        Document document;
        const std::vector<Int64> ids = Ids(step == 1 ? 10 : 1000000007, step, 3000);
        AddAll(document, ids);
        ExpectExactly(document, std::set<Int64>(ids.begin(), ids.end()), {1, 999999, ids.back() + 1});
    }
}

TEST(ElementIndex, DeletingKeepsTheOthersFoundAfterAnyProbe)
{
    Document document;
    std::vector<Int64> ids = Ids(5, 1024, 2000);
    // These ids are even and the first run is odd, so the two cannot clash, although they cover
    // partly the same range.
    const std::vector<Int64> neighbours = Ids(6, 2, 2000);
    ids.insert(ids.end(), neighbours.begin(), neighbours.end());
    AddAll(document, ids);
    std::set<Int64> present(ids.begin(), ids.end());
    std::vector<Int64> deleted;
    // Deletes every third of the 4000 ids, 1334 in all, from both the wide and the dense run.
    for (std::size_t i = 0; i < ids.size(); i += 3)
    {
        ASSERT_TRUE(document.DeleteElement(ElementId(ids[i]), 0));
        present.erase(ids[i]);
        deleted.push_back(ids[i]);
    }
    ExpectExactly(document, present, deleted);
    EXPECT_FALSE(document.DeleteElement(ElementId(ids[0]), 0));
    // Deleted ids must be free to use again, and adding them must not hide the ones that stayed.
    AddAll(document, deleted);
    present.insert(deleted.begin(), deleted.end());
    ExpectExactly(document, present, {});
}

TEST(ElementIndex, RefusesATakenIdAndForgetsAllOnClear)
{
    Document document;
    // The ids lie 16 apart and so agree in their low four bits.
    AddAll(document, {3, 19, 35});
    EXPECT_EQ(document.AddElement(ElementKind::Generic, Uids::Wall, ElementId(19)), nullptr);
    EXPECT_EQ(document.GetElementCount(), 3u);
    document.Clear();
    ExpectExactly(document, {}, {3, 19, 35});
    AddAll(document, {19});
    ExpectExactly(document, {19}, {3, 35});
}
