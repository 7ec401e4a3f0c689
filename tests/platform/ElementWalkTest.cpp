/*
 * Checks two ways of going through a document without building new lists: by index, and by
 * refilling one parameter vector. Both are compared with the calls that return a whole list, so
 * these serve as the reference for content and order.
 */
#include "TestDocument.h"

#include "IDocumentManager.h"
#include "IElement.h"
#include "IElementParameters.h"
#include "IParameter.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tolv;

namespace
{
std::vector<IElement*> WalkByIndex(const IDocument& document)
{
    std::vector<IElement*> elements;
    for (std::size_t i = 0; i < document.GetElementCount(); ++i)
        elements.push_back(document.GetElementAt(i));
    return elements;
}
} // namespace

// The walk by index sees what GetAllElements lists, in its order, also after a deletion
// from the middle.
TEST(ElementWalkTest, ByIndexFollowsDocumentOrder)
{
    IDocument* document = platformtest::CreateTestDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(WalkByIndex(*document), document->GetAllElements());
    const std::vector<IElement*> before = document->GetAllElements();
    // More than three elements make sure that before[2] has neighbours on both sides, so the
    // deletion leaves a gap in the middle.
    ASSERT_GT(before.size(), 3u);
    ASSERT_TRUE(document->DeleteElement(before[2]->GetElementId(), 0));
    EXPECT_EQ(WalkByIndex(*document), document->GetAllElements());
    // The index range shrinks by exactly one: no empty place stays behind and no other element
    // goes along.
    EXPECT_EQ(WalkByIndex(*document).size(), before.size() - 1);
    IDocumentManager::Get()->CloseDocument(document);
}

// Filling a kept vector gives each element's own parameters, never what the previous one left.
TEST(ElementWalkTest, FillAllParametersReplacesWhatTheVectorHeld)
{
    IDocument* document = platformtest::CreateTestDocument();
    ASSERT_NE(document, nullptr);
    // Kept outside the loop on purpose, so each fill meets the content of the previous element.
    std::vector<const IParameter*> kept;
    bool sawEmptyAfterFull = false;
    std::size_t previous = 0;
    for (const IElement* element : document->GetAllElements())
    {
        const IElementParameters* parameters = element->GetElementParameters();
        ASSERT_NE(parameters, nullptr);
        parameters->FillAllParameters(kept);
        EXPECT_EQ(kept, parameters->GetAllParameters());
        // Notes that an element without parameters followed one with some. Only that order shows
        // whether old entries are cleared; without it the test could pass without proving
        // anything.
        sawEmptyAfterFull = sawEmptyAfterFull || (previous > 0 && kept.empty());
        previous = kept.size();
    }
    EXPECT_TRUE(sawEmptyAfterFull) << "the model should hold an element without parameters after one with";
    IDocumentManager::Get()->CloseDocument(document);
}
