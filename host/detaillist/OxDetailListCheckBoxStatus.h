/*
 * Keeps three independent on/off settings as one comparable value, all off by default.
 */
#pragma once

namespace ox
{

// The three switches of a detail-list configuration.
class OxDetailListCheckBoxStatus
{
public:
    bool IsOnlyDisplaySameParams() const { return m_onlyDisplaySameParams; }
    void SetOnlyDisplaySameParams(bool value) { m_onlyDisplaySameParams = value; }
    bool IsMergeSameLines() const { return m_mergeSameLines; }
    void SetIsMergeSameLines(bool value) { m_mergeSameLines = value; }
    bool IsDisplayTotalLines() const { return m_displayTotalLines; }
    void SetIsDisplayTotalLines(bool value) { m_displayTotalLines = value; }

    // Compares all three switches. One added later must be listed here too, or two configurations
    // that differ only in it would compare equal.
    bool operator==(const OxDetailListCheckBoxStatus& other) const
    {
        return m_onlyDisplaySameParams == other.m_onlyDisplaySameParams &&
               m_mergeSameLines == other.m_mergeSameLines && m_displayTotalLines == other.m_displayTotalLines;
    }

private:
    bool m_onlyDisplaySameParams = false;
    bool m_mergeSameLines = false;
    bool m_displayTotalLines = false;
};

} // namespace ox
