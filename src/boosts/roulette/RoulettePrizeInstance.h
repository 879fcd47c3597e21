#pragma once

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}
class IRoulettePrize;

/// Adds up the like prizes of one series of spins, and grants their sum.
class IRoulettePrizeInstance {
public:
    virtual ~IRoulettePrizeInstance() = default;

    /// The first prize of the group.
    virtual const IRoulettePrize& Prize() const = 0;
    const Engine::Sprite* Icon() const;
    /// The two texts of a line in the summary. Only a multiplier's differ.
    virtual std::string Value() const { return Description(); }
    virtual std::string Description() const = 0;

    /// The prize must have the group's GroupingId.
    virtual void Add(const IRoulettePrize& prize) = 0;
    virtual void ApplyRewards() const = 0;
};

namespace RoulettePrizeInstanceFactory {

/// An instance for the prize's group, which is empty until the prize is added to it. Throws InvalidOperation for a
/// prize that the roulette cannot pay.
std::shared_ptr<IRoulettePrizeInstance> CreateInstance(const std::shared_ptr<const IRoulettePrize>& prize);

} // namespace RoulettePrizeInstanceFactory
