// Out-of-line destructors of the platform's interfaces, so that each has one home.
#include "IAction.h"
#include "ICategory.h"
#include "ICategoryLibrary.h"
#include "ICommand.h"
#include "ICommandManager.h"
#include "IDocument.h"
#include "IDocumentEvent.h"
#include "IDocumentEventArgs.h"
#include "IDocumentManager.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IElementsChangeEventArgs.h"
#include "IEndOfTransactionProcessor.h"
#include "IEvent.h"
#include "IFamilyType.h"
#include "IGraphicsNodeReference.h"
#include "IJournalCommandData.h"
#include "IJournalRecordEventReceiver.h"
#include "IJournalUiObject.h"
#include "ILevel.h"
#include "IParameter.h"
#include "IParameterDefinition.h"
#include "IParameterDefinitionLibrary.h"
#include "IParameterGroupsFilter.h"
#include "IParameterValueStorage.h"
#include "IPickEventHandler.h"
#include "IPickTarget.h"
#include "IPickerProvider.h"
#include "IProgressReporter.h"
#include "IProgressReporterProvider.h"
#include "IUiCommonDialogProvider.h"
#include "IUiDocument.h"
#include "IUiDocumentViewManager.h"
#include "IUserSubTransaction.h"
#include "IUserTransaction.h"

namespace tolv
{

// Defaulted outside the class, a destructor is compiled into this one object file instead of
// inline wherever the header is included. On toolchains that follow the Itanium C++ ABI, an
// interface whose first non-inline, non-pure virtual function is its destructor also gets its
// vtable emitted here.
IAction::~IAction() = default;
ICategory::~ICategory() = default;
ICategoryLibrary::~ICategoryLibrary() = default;
ICommand::~ICommand() = default;
ICommandManager::~ICommandManager() = default;
IDocument::~IDocument() = default;
IDocumentEvent::~IDocumentEvent() = default;
IDocumentEventArgs::~IDocumentEventArgs() = default;
IDocumentManager::~IDocumentManager() = default;
IElementBasicInformation::~IElementBasicInformation() = default;
IElementParameters::~IElementParameters() = default;
IElementsChangeEventArgs::~IElementsChangeEventArgs() = default;
IEndOfTransactionProcessor::~IEndOfTransactionProcessor() = default;
IEvent::~IEvent() = default;
IFamilyType::~IFamilyType() = default;
IGraphicsNodeReference::~IGraphicsNodeReference() = default;
IJournalCommandData::~IJournalCommandData() = default;
IJournalRecordEventReceiver::~IJournalRecordEventReceiver() = default;
IJournalUiObject::~IJournalUiObject() = default;
IParameter::~IParameter() = default;
IParameterDefinition::~IParameterDefinition() = default;
IParameterDefinitionLibrary::~IParameterDefinitionLibrary() = default;
IParameterGroupsFilter::~IParameterGroupsFilter() = default;
IParameterValueStorage::~IParameterValueStorage() = default;
IPickEventHandler::~IPickEventHandler() = default;
IPickTarget::~IPickTarget() = default;
// The picker does not own its provider and this destructor does not uninstall it, so a provider
// has to be removed with SetProvider before it is destroyed.
IPickerProvider::~IPickerProvider() = default;
IProgressReporter::~IProgressReporter() = default;
IProgressReporterProvider::~IProgressReporterProvider() = default;
IUiCommonDialogProvider::~IUiCommonDialogProvider() = default;
IUiDocument::~IUiDocument() = default;
IUiDocumentViewManager::~IUiDocumentViewManager() = default;
IUserSubTransaction::~IUserSubTransaction() = default;
// The derived part is already gone when this runs, so undoing an uncommitted transaction has to
// happen in the implementing class's destructor.
IUserTransaction::~IUserTransaction() = default;

} // namespace tolv

namespace ox
{

// A member can be defined only in a namespace that encloses its class, so this one cannot stand in
// the tolv block above.
ILevel::~ILevel() = default;

} // namespace ox
