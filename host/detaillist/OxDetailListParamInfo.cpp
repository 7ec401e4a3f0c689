/*
 * Holds the description of one parameter, taken over as given without checking the fields against
 * each other, and compares two descriptions by value.
 */
#include "OxDetailListParamInfo.h"

namespace ox
{

OxDetailListParamInfo::OxDetailListParamInfo(const std::wstring& name, OxDetailListValueStorageType valueType,
                                             const tolv::UniIdentity& parameterUid, bool isTypeParameter,
                                             bool isReadOnly, const std::wstring& driveExpression)
    : m_name(name), m_valueType(valueType), m_parameterUid(parameterUid), m_isTypeParameter(isTypeParameter),
      m_isReadOnly(isReadOnly), m_driveExpression(driveExpression)
{
}

// All six fields count, the name and drive expression included. A field added later must be
// compared here too, or descriptions differing only in it would pass as equal.
bool OxDetailListParamInfo::operator==(const OxDetailListParamInfo& other) const
{
    return m_name == other.m_name && m_valueType == other.m_valueType &&
           m_parameterUid == other.m_parameterUid && m_isTypeParameter == other.m_isTypeParameter &&
           m_isReadOnly == other.m_isReadOnly && m_driveExpression == other.m_driveExpression;
}

} // namespace ox
