// The parameter names that the create dialog offers for a category of many instances, each
// with a dozen parameters of its own and two of its type: a new builder asks every element, a
// builder that has gathered once is served from its cache (each run here gathers twice, for
// the common names and for all of them). The cost should grow linearly with the instances.
// The same on generated models of 100,000 and 1,000,000 elements with the concrete categories
// ticked, as the configuration dialog gathers for a concrete list.
#include "BuildingModelBuilder.h"
#include "BuiltInCategoryUniIdentities.h"
#include "CategoryCatalogue.h"
#include "ConcreteCategories.h"
#include "ICategoryLibrary.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IElementParameters.h"
#include "IInstance.h"
#include "IInstanceType.h"
#include "IParameter.h"
#include "IParameterValueStorage.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "StrovinCategoryUniIdentities.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace
{

constexpr int OwnParameterCount = 12;
constexpr int TypeCount = 5;

tolv::UniIdentity DefinitionUid(int number)
{
    tolv::GUID guid{};
    guid.Data1 = 0x5A000000u + static_cast<std::uint32_t>(number);
    return tolv::UniIdentity(guid);
}

void AddParameter(tolv::IElement* pElement, int number)
{
    const tolv::OwnerPtr<tolv::IParameter> opParameter =
        tolv::IParameter::Create(DefinitionUid(number), L"参数" + std::to_wstring(number), tolv::PST_Double);
    pElement->GetElementParameters()->AddParameter(opParameter.get());
}

// A current document with that many shear walls; each size is built once.
tolv::IDocument* DocumentOf(int instanceCount)
{
    static std::map<int, tolv::IDocument*> documents;
    tolv::IDocument*& pDoc = documents[instanceCount];
    if (!pDoc)
    {
        pDoc = tolv::IDocumentManager::Get()->CreateDocument();
        for (const ox::CategoryCatalogueEntry& entry : ox::kCategoryCatalogue)
            tolv::ICategoryLibrary::Get(pDoc)->AddCategory(entry.uid, entry.name, entry.parent);
        std::vector<tolv::ElementId> typeIds;
        for (int t = 0; t < TypeCount; ++t)
        {
            tolv::IInstanceType* pType =
                pDoc->CreateInstanceType(ox::StrovinCategoryUniIdentities::BICU_SHEAR_WALL, L"类型");
            AddParameter(pType, 100 + t);
            AddParameter(pType, 200);
            typeIds.push_back(pType->GetElementId());
        }
        for (int i = 0; i < instanceCount; ++i)
        {
            tolv::IInstance* pInstance =
                pDoc->CreateInstance(ox::StrovinCategoryUniIdentities::BICU_SHEAR_WALL, L"墙",
                                     typeIds[static_cast<std::size_t>(i % TypeCount)]);
            for (int p = 0; p < OwnParameterCount; ++p)
                AddParameter(pInstance, p);
        }
    }
    tolv::IDocumentManager::Get()->ActivateDocument(pDoc);
    return pDoc;
}

void SelectShearWalls(ox::OxDetailListCategoryAndParamBuilder& builder)
{
    builder.GetSelectedCategories()[L"主体结构"] = {ox::OxDetailListCategoryInfo(
        tolv::BuiltInCategoryUniIdentities::BICU_WALL, ox::StrovinCategoryUniIdentities::BICU_SHEAR_WALL)};
}

void FirstGathering(benchmark::State& state)
{
    DocumentOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        ox::OxDetailListCategoryAndParamBuilder builder(0, tolv::ElementId::InvalidID);
        SelectShearWalls(builder);
        builder.BuildAllParamNames();
        benchmark::DoNotOptimize(builder.GetParamNames().data());
    }
}

void CachedGathering(benchmark::State& state)
{
    DocumentOf(static_cast<int>(state.range(0)));
    ox::OxDetailListCategoryAndParamBuilder builder(0, tolv::ElementId::InvalidID);
    SelectShearWalls(builder);
    builder.BuildAllParamNames();
    for (auto _ : state)
    {
        builder.BuildSameParamNames();
        builder.BuildAllParamNames();
        benchmark::DoNotOptimize(builder.GetParamNames().data());
    }
}

// One generated model at a time: two large ones would not fit beside each other on a shared
// machine.
void ActivateGeneratedModel(int elements)
{
    static tolv::IDocument* pDoc = nullptr;
    static int generated = 0;
    if (!pDoc || generated != elements)
    {
        if (pDoc)
            tolv::IDocumentManager::Get()->CloseDocument(pDoc);
        pDoc = tolv::IDocumentManager::Get()->CreateDocument();
        ox::BuildingModelBuilder(pDoc).BuildLarge(elements);
        generated = elements;
    }
    tolv::IDocumentManager::Get()->ActivateDocument(pDoc);
}

std::unique_ptr<ox::OxDetailListCategoryAndParamBuilder> ConcreteBuilder()
{
    auto opBuilder = std::make_unique<ox::OxDetailListCategoryAndParamBuilder>(0, tolv::ElementId::InvalidID);
    oxbench::TickConcreteCategories(*opBuilder);
    return opBuilder;
}

void FirstGatheringOnGeneratedModel(benchmark::State& state)
{
    ActivateGeneratedModel(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        const auto opBuilder = ConcreteBuilder();
        opBuilder->BuildAllParamNames();
        benchmark::DoNotOptimize(opBuilder->GetParamNames().data());
    }
}

void CachedGatheringOnGeneratedModel(benchmark::State& state)
{
    ActivateGeneratedModel(static_cast<int>(state.range(0)));
    const auto opBuilder = ConcreteBuilder();
    opBuilder->BuildAllParamNames();
    for (auto _ : state)
    {
        opBuilder->BuildSameParamNames();
        opBuilder->BuildAllParamNames();
        benchmark::DoNotOptimize(opBuilder->GetParamNames().data());
    }
}

BENCHMARK(FirstGathering)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(CachedGathering)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Registered size by size, so that each model is generated once.
bool RegisterGatheringsOnGeneratedModels()
{
    for (const int elements : {100000, 1000000})
    {
        benchmark::RegisterBenchmark("FirstGatheringOnGeneratedModel", FirstGatheringOnGeneratedModel)
            ->Arg(elements)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("CachedGatheringOnGeneratedModel", CachedGatheringOnGeneratedModel)
            ->Arg(elements)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}

[[maybe_unused]] const bool Registered = RegisterGatheringsOnGeneratedModels();

} // namespace
