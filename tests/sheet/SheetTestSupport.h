/*
 * Shared fixture for tests that send requests to the spreadsheet control and look at the answers
 * and warnings. SetUp registers the controls, creates one and then clears the warnings, so a test
 * counts only what its own requests raise.
 */
#pragma once

#include "DebugMessageMgr.h"
#include "QAxObject.h"
#include "RegisterSheetControls.h"

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>

#include <algorithm>

// The spreadsheet control behind the windowless container, driven the way the module
// drives it; developer warnings start empty.
class SheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        oxsheet::RegisterSheetControls();
        ASSERT_TRUE(sheet.setControl(oxsheet::SpreadsheetControlClassId));
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    }

    static std::size_t WarningCount()
    {
        return tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().size();
    }
    // Finds the part anywhere within any warning gathered since SetUp.
    static bool Warned(const QString& part)
    {
        const auto& warnings = tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings();
        return std::any_of(warnings.begin(), warnings.end(),
                           [&](const tolv::DebugWarning& warning)
                           { return QString::fromStdWString(warning.message).contains(part); });
    }

    // Arguments left out are invalid and end the list. An answer that is itself invalid also
    // becomes 0, so whether a request was served shows in isValid or in the warnings.
    int Int(const char* signature, const QVariant& a = QVariant(), const QVariant& b = QVariant(),
            const QVariant& c = QVariant(), const QVariant& d = QVariant(), const QVariant& e = QVariant())
    {
        return sheet.dynamicCall(signature, a, b, c, d, e).toInt();
    }
    QString Text(int col, int row, int sheetIndex = 0)
    {
        return sheet.dynamicCall("GetCellString(int,int,int)", col, row, sheetIndex).toString();
    }

    QAxObject sheet;
};
