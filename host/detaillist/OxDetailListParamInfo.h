#pragma once

#include "OxDetailListValueStorageType.h"
#include "UniIdentity.h"

#include <string>

namespace ox
{

// What is known about a parameter that a detail-list column can show.
class OxDetailListParamInfo
{
public:
    OxDetailListParamInfo() = default;
    OxDetailListParamInfo(const std::wstring& name, OxDetailListValueStorageType valueType,
                          const tolv::UniIdentity& parameterUid, bool isTypeParameter, bool isReadOnly,
                          const std::wstring& driveExpression);

    const std::wstring& GetName() const { return m_name; }
    OxDetailListValueStorageType GetCellValueType() const { return m_valueType; }
    void SetCellValueType(OxDetailListValueStorageType valueType) { m_valueType = valueType; }
    const tolv::UniIdentity& GetParameterUid() const { return m_parameterUid; }
    // The parameter belongs to the element's type rather than to the element itself.
    bool IsTypeParameter() const { return m_isTypeParameter; }
    bool IsReadOnly() const { return m_isReadOnly; }
    // The expression that computes the parameter, empty when it is entered by hand.
    const std::wstring& GetDriveExpression() const { return m_driveExpression; }

    bool operator==(const OxDetailListParamInfo& other) const;
    bool operator!=(const OxDetailListParamInfo& other) const { return !(*this == other); }

private:
    std::wstring m_name;
    OxDetailListValueStorageType m_valueType = OxDetailListValueStorageTypes::None;
    tolv::UniIdentity m_parameterUid;
    bool m_isTypeParameter = false;
    bool m_isReadOnly = false;
    std::wstring m_driveExpression;
};

} // namespace ox
