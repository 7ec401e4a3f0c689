#pragma once

#include <gtest/gtest.h>

namespace tolv
{
class IDocument;
class IUiDocument;
} // namespace tolv

namespace oxtest
{

// A new project document of the document manager, current for the length of a test.
class CurrentDocumentFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    tolv::IDocument* m_pDoc = nullptr;
    tolv::IUiDocument* m_pUiDoc = nullptr;
};

} // namespace oxtest
