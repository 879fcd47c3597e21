/*
 * Damages a save at random and notes each change in a report. One time in ten it damages the JSON
 * text itself; otherwise it walks down from the root, choosing children by weight, until a value
 * is replaced, removed or repeated. The walk rebuilds each level it passes, so the caller's
 * document stays as it was. All choices come from one generator, so their order is part of what a
 * seed means.
 */
#include "support/SaveMutator.h"

using Engine::Data;

namespace {

const Data::List& OddNumbers() {
    static const Data numbers = Data::FromJson("[0, 1, -1, 2, -2, 3, 7, 16, 99, 5000, 2147483647, -2147483648]");
    return numbers.AsList();
}

const Data::List& OddValues() {
    static const Data values = Data::FromJson(
        R"([null, true, false, "", "?", "NaN", "-Infinity", "1.12.0", "super_worker_00", 0.5, 1e308,
            9223372036854775807, -9223372036854775808, [], {}, [null], [{}]])");
    return values.AsList();
}

/// Each value in a record is as likely to be hit as any other, but a long list counts for no more than a short one.
std::size_t Weight(const Data& node) {
    // A list counts as one plus its first element. A map with a number and a list of three numbers
    // weighs 1 + 1 + 2 = 4, and so it would if the list had a thousand.
    std::size_t weight = 1;
    if (node.IsMap()) {
        for (const auto& [key, member] : node.AsMap()) {
            weight += Weight(member);
        }
    } else if (node.IsList() && !node.AsList().empty()) {
        weight += Weight(node.AsList().front());
    }
    return weight;
}

Data& ValueOf(Data& item) {
    return item;
}

Data& ValueOf(Data::Map::value_type& member) {
    return member.second;
}

} // namespace

std::string SaveMutator::Mutate(const Data& save) {
    if (Below(10) == 0) {
        return DamageBytes(save.ToJson());
    }
    Data mutated = save;
    // Two times in three the types are kept and 1 to 30 changes follow; otherwise there are 1 to 3
    // changes of any type.
    keepsTypes = Below(3) > 0;
    for (std::size_t changes = 1 + Below(keepsTypes ? 30 : 3); changes > 0; --changes) {
        report += "\n  ";
        mutated = MutateBelow(mutated);
    }
    return mutated.ToJson();
}

Data SaveMutator::MutateBelow(const Data& node) {
    // A plain value or an empty container weighs 1, so it is replaced here for certain, and the
    // step below gets only containers with a child to choose.
    if (Below(Weight(node)) == 0) {
        const Data replacement = Replacement(node);
        report += " = " + replacement.ToJson();
        return replacement;
    }
    return node.IsMap() ? MutateOneOf(node.AsMap()) : MutateOneOf(node.AsList());
}

template <class Children>
Data SaveMutator::MutateOneOf(Children children) {
    std::vector<std::size_t> weights;
    for (auto& child : children) {
        weights.push_back(Weight(ValueOf(child)));
    }
    const auto chosen = children.begin() + std::discrete_distribution<int>(weights.begin(), weights.end())(random);
    constexpr bool isList = std::is_same_v<Children, Data::List>;
    if constexpr (isList) {
        report += fmt::format("[{}]", chosen - children.begin());
    } else {
        report += "/" + chosen->first;
    }

    // The chance of removal shrinks with the child's weight: a plain value goes one time in 8, a
    // branch of weight 5 one time in 40. Large parts of the save therefore mostly survive.
    if (Below(8 * Weight(ValueOf(*chosen))) == 0) {
        report += " removed";
        children.erase(chosen);
    } else if (isList && Below(8) == 0) {
        report += " repeated";
        children.push_back(*chosen);
    } else {
        ValueOf(*chosen) = MutateBelow(ValueOf(*chosen));
    }
    return Data(std::move(children));
}

Data SaveMutator::Replacement(const Data& node) {
    const auto anyOf = [this](const Data::List& choices) { return choices[Below(choices.size())]; };
    if (!keepsTypes) {
        return anyOf(OddValues());
    }
    // Keeping the type means that a flag is flipped, a number becomes an odd number, a container
    // is emptied and anything else becomes the text "7".
    return node.Visit([&]<class T>(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return Data(!value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return anyOf(OddNumbers());
        } else {
            return node.IsMap() ? Data(Data::Map()) : node.IsList() ? Data(Data::List()) : Data("7");
        }
    });
}

std::string SaveMutator::DamageBytes(std::string text) {
    // The position lies below the size, so a cut loses at least one byte and a flip hits an
    // existing one. The text must not be empty, which JSON text is not.
    const std::size_t position = Below(text.size());
    if (Below(3) == 0) {
        text.resize(position);
        report += fmt::format("\n  cut at {}", position);
    } else {
        text[position] = static_cast<char>(text[position] ^ (1 << Below(8)));
        report += fmt::format("\n  a bit flipped at {}", position);
    }
    return text;
}
