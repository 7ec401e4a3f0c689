#pragma once

#include "OwnerPtr.h"
#include "OxDetailListCategoryInfo.h"

#include <map>
#include <string>
#include <vector>

namespace pugi
{
class xml_node;
}

namespace tolv
{
class IDocument;
class IElement;
class IParameter;
} // namespace tolv

namespace ox
{

// The category catalogue "DetailListCategories.xml" of the module's data folder, read into its
// groups, and the value-type codes that the parameter export writes. The export commands
// create it on the stack for one run.
class OxDetailListCategoryOfParameters
{
public:
    // Group name -> its categories in the file's order.
    using CategoryGroups = std::map<std::wstring, std::vector<OxDetailListCategoryInfo>>;

    // Reads the catalogue of the data folder "OxDetailList" beside the host's executable.
    OxDetailListCategoryOfParameters();
    // Reads the catalogue of the data folder in `executableDirectory`; an empty or relative
    // directory reads nothing.
    explicit OxDetailListCategoryOfParameters(const std::wstring& executableDirectory);
    ~OxDetailListCategoryOfParameters();

    // Empty when the file is missing, malformed or has another root element. Within a group a
    // top category is listed on its own only when no sub-category follows it directly; its
    // sub-categories carry it as their top category.
    const CategoryGroups& GetCategoryGroups() const;

    // Writes the categories with the parameters of their family types, instances and types to
    // `path`. An empty list writes the whole catalogue, every group in the order of its name; a
    // non-empty one a single group, the first by name, holding the listed categories in the
    // list's order. A category the document's library does not know is left out. False, with
    // the reason when asked for it, when nothing was written: no document, a group name that
    // is no XML name, a name with a character an XML file cannot hold, a path that is not
    // absolute, or a file that cannot be written. The file is replaced whole or left as it was.
    bool SaveCategoryOfParamsToXML(tolv::IDocument* pDoc, const std::wstring& path,
                                   const std::vector<OxDetailListCategoryInfo>& categories,
                                   std::wstring* pFailureReason = nullptr) const;

    // 1 yes/no, 2 integer, 3 decimal, 4 text (also for an invalid parameter), 0 any other storage.
    int GetParametertValueType(const tolv::OwnerPtr<tolv::IParameter>& parameter) const;
    // "1" to "4" for those codes, "0" for any other.
    std::wstring GetValueTypeText(int valueType) const;

private:
    void ReadCatalogue(const std::wstring& path);
    std::vector<OxDetailListCategoryInfo> ReadGroup(const pugi::xml_node& group,
                                                    const std::wstring& path) const;
    // Empty when the file was written, else why not.
    std::wstring WriteXmlFile(tolv::IDocument* pDoc, const std::wstring& path,
                              const std::vector<OxDetailListCategoryInfo>& categories) const;
    // The groups to write, each with the entries to write: the catalogue, or the list under its
    // first group.
    CategoryGroups GroupsToWrite(const std::vector<OxDetailListCategoryInfo>& categories) const;
    // A category the library does not know is left out.
    void WriteCategory(pugi::xml_node& group, const tolv::IDocument* pDoc,
                       const OxDetailListCategoryInfo& info) const;
    void WriteFamilyTypeParameters(pugi::xml_node& category, const tolv::IDocument* pDoc,
                                   const tolv::UniIdentity& topCategoryUid) const;
    // The instance pass, or with `typePass` the pass over the instances' types.
    void WriteElementParameters(pugi::xml_node& category, const std::vector<tolv::IElement*>& elements,
                                bool typePass) const;
    // A "FamilyTypeParameter", or an "InstanceParameter", with the name of its type or instance.
    void WriteDefinedParameter(pugi::xml_node& category, bool instance, const tolv::IParameter& parameter,
                               const std::wstring& ownerName) const;
    void WriteTypeParameter(pugi::xml_node& category, const tolv::IParameter& parameter,
                            const std::wstring& typeName) const;
    // Every text of the file goes through here, so that one the file cannot hold is found.
    void SetTextAttribute(pugi::xml_node& node, const char* name, const std::wstring& value) const;

    CategoryGroups m_categoryGroups;
    // Why the write in progress cannot be saved: the first of its texts that an XML file
    // cannot hold.
    mutable std::wstring m_unwritableTextFault;
};

} // namespace ox
