/*
 * Returns the platform's user documents folder as a full path string.
 */
#include "RilpUiPlatformUtils.h"

#include "FilePathManager.h"

namespace ox
{

std::wstring RilpUiPlatformUtils::GetDefaultUserDocumentsPath()
{
    return tolv::FilePathManager::Get()->GetUserDocumentsFolderPath().GetFullPath();
}

} // namespace ox
