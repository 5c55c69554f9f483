#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ResModule {

// A map from names to values that keeps its entries in an order: entries added
// from a file keep the file's order; a replaced entry keeps its place; a removed
// entry leaves a place that the next new entry takes (the place freed last is
// taken first); other new entries go to the end. Hash and Eq decide how names
// compare (exactly, or ignoring case); the first spelling added is kept.
template <class V, class Hash = std::hash<std::string>, class Eq = std::equal_to<std::string>>
class OrderedNameMap {
public:
    using Entry = std::pair<std::string, V>;

    size_t Size() const { return index_.size(); }
    bool Empty() const { return index_.empty(); }
    bool Contains(const std::string& name) const { return index_.count(name) > 0; }

    V* Find(const std::string& name) {
        auto it = index_.find(name);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }
    const V* Find(const std::string& name) const {
        auto it = index_.find(name);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }

    // Replaces the value in its place, or adds the name.
    void Set(const std::string& name, V value) {
        auto it = index_.find(name);
        if (it != index_.end()) {
            slots_[it->second]->second = std::move(value);
            return;
        }
        size_t slot;
        if (!freed_.empty()) {
            slot = freed_.back();
            freed_.pop_back();
            slots_[slot].emplace(name, std::move(value));
        } else {
            slot = slots_.size();
            slots_.emplace_back(std::in_place, name, std::move(value));
        }
        index_.emplace(name, slot);
    }

    bool Remove(const std::string& name) {
        auto it = index_.find(name);
        if (it == index_.end()) return false;
        slots_[it->second].reset();
        freed_.push_back(it->second);
        index_.erase(it);
        return true;
    }

    void Clear() {
        slots_.clear();
        freed_.clear();
        index_.clear();
    }

    // Calls f(name, value) for every entry, in order.
    template <class F>
    void ForEach(F&& f) const {
        for (const auto& s : slots_)
            if (s) f(s->first, s->second);
    }

    std::vector<Entry> Entries() const {
        std::vector<Entry> out;
        out.reserve(Size());
        ForEach([&](const std::string& n, const V& v) { out.emplace_back(n, v); });
        return out;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        ForEach([&](const std::string& n, const V&) { out.push_back(n); });
        return out;
    }

    // Copies the entries, in order, into a map that compares names its own way.
    template <class OtherHash, class OtherEq>
    OrderedNameMap<V, OtherHash, OtherEq> CopyAs() const {
        OrderedNameMap<V, OtherHash, OtherEq> out;
        ForEach([&](const std::string& n, const V& v) { out.Set(n, v); });
        return out;
    }

    static OrderedNameMap FromEntries(const std::vector<Entry>& entries) {
        OrderedNameMap out;
        for (const auto& [n, v] : entries) out.Set(n, v);
        return out;
    }

private:
    std::vector<std::optional<Entry>> slots_;
    std::vector<size_t> freed_;
    std::unordered_map<std::string, size_t, Hash, Eq> index_;
};

}  // namespace ResModule
