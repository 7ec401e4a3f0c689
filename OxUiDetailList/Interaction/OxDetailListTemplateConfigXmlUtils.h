#pragma once

#include <string>

namespace pugi
{
class xml_document;
class xml_node;
} // namespace pugi

namespace ox
{

class OxDetailListCategoryAndParamBuilder;
class OxDetailListStatisticalScopeBuilder;
class OxDetailListTemplateBuilder;

// A detail-list configuration (name, categories, columns, scope, sums, subtotals and the three
// flags) as an XML file with the root element "OxDetailListTempalteCfg". Picked elements and
// conditions are not part of it. On failure `message` says why, for the user.
class OxDetailListTemplateConfigXmlUtils
{
public:
    // Writes the whole file or leaves whatever was at the path untouched.
    static bool ExportCofigFile(OxDetailListTemplateBuilder* pBuilder, const std::wstring& filePath,
                                std::wstring& message);
    // Replaces the builder's configuration only with a file that is valid as a whole.
    static bool ImportCofigFile(OxDetailListTemplateBuilder* pBuilder, const std::wstring& filePath,
                                std::wstring& message);

    // Appends "GroupNames", one element per group named after it.
    static void ExportDetailListSelectedCategories(OxDetailListCategoryAndParamBuilder* pBuilder,
                                                   pugi::xml_node& root);
    // Appends "StatisticalScope" with the storeys or flow sections of its type.
    static void ExportDetailListStatisticalScope(OxDetailListStatisticalScopeBuilder* pBuilder,
                                                 pugi::xml_node& root);
    // Replaces the selected categories; false for an identity that is no GUID.
    static bool ImportDetailListSelectedCategories(OxDetailListCategoryAndParamBuilder* pBuilder,
                                                   const pugi::xml_node& groupNames, std::wstring& message);
    // Sets the scope type and, for storeys and flow sections, the selection; false for a type
    // that is not one of OxDetailListStatisticalScopeType.
    static bool ImportDetailListStatisticalScope(OxDetailListStatisticalScopeBuilder* pBuilder,
                                                 const pugi::xml_node& scope, std::wstring& message);
    // Whether the root element's first four children are "TemplateName", "GroupNames",
    // "ParameterNames" and "StatisticalScope".
    static bool CheckConfigFileStructure(const pugi::xml_document& document, const std::wstring& rootName);
};

} // namespace ox
