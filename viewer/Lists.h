// The two lists that a host supplies, over standard containers.
#pragma once

#include "zoravel/AnaBase.h"

#include <vector>

namespace viewer {

struct TImageList final : zoravel::TList {
    std::vector<zoravel::TImageRec*> Items;

    int32_t Count() const override { return static_cast<int32_t>(Items.size()); }
    zoravel::TImageRec* Item(int32_t Position) const override { return Items.at(Position); }
};

struct TAnaList final : zoravel::TObjectList {
    std::vector<std::unique_ptr<zoravel::TAnaBase>> Items;

    int32_t Count() const override { return static_cast<int32_t>(Items.size()); }
    zoravel::TAnaBase* Item(int32_t Index) const override { return Items.at(Index).get(); }
    void Add(std::unique_ptr<zoravel::TAnaBase> Object) override { Items.push_back(std::move(Object)); }

    void Remove(zoravel::TAnaBase* Object) override
    {
        std::erase_if(Items, [&](const auto& Held) { return Held.get() == Object; });
    }
};

/// An analysis object of the host's own, which does nothing. The library looks only at its kind.
struct THostObject final : zoravel::TAnaBase {
    explicit THostObject(int32_t AnaKind, int32_t AnaSubKind = 0)
    {
        Kind = AnaKind;
        SubKind = AnaSubKind;
    }

    int32_t AnaOp0() override { return 0; }
    bool AnaOp1() override { return true; }
    bool AnaOp2() override { return true; }
    int32_t AnaOp3() override { return 0; }
    bool AnaOp4() override { return true; }
    bool AnaExecute() override { return true; }
};

} // namespace viewer
