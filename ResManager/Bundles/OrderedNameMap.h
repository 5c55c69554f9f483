#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ResModule {

// An entry of an OrderedNameMap: the same type whatever way its map compares names,
// so that entries move whole between maps.
template <class V>
struct OrderedNameSlot {
    std::pmr::string name;
    std::optional<V> value;
};

// A map from names to values that keeps its entries in an order: entries added
// from a file keep the file's order; a replaced entry keeps its place; a removed
// entry leaves a place that the next new entry takes (the place freed last is
// taken first); other new entries go to the end. Hash and Eq decide how names
// compare (exactly, or ignoring case); the first spelling added is kept.
//
// Each name is held once, in its entry; the index holds entry numbers and hash bits.
// The names, and the texts of values that take an allocator, live in a memory
// resource of the map, freed at once with it: by default a pool that reuses what
// removed entries give back; a map whose entries change little (a bundle list) can
// take a monotonic buffer, which gives nothing back until the map goes.
template <class V, class Hash = std::hash<std::string_view>, class Eq = std::equal_to<std::string_view>,
          class Resource = std::pmr::unsynchronized_pool_resource>
class OrderedNameMap {
public:
    using allocator_type = std::pmr::polymorphic_allocator<char>;

    OrderedNameMap() = default;
    OrderedNameMap(const OrderedNameMap& other) { other.ForEach([&](std::string_view n, const V& v) { Set(n, v); }); }
    // The map moved from is left empty.
    OrderedNameMap(OrderedNameMap&& other) noexcept { Swap(other); }
    OrderedNameMap& operator=(OrderedNameMap other) noexcept {
        Swap(other);
        return *this;
    }

    size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    bool Contains(std::string_view name) const { return FindSlot(name) != nullptr; }

    V* Find(std::string_view name) {
        Slot* slot = FindSlot(name);
        return slot ? &*slot->value : nullptr;
    }
    const V* Find(std::string_view name) const {
        const Slot* slot = FindSlot(name);
        return slot ? &*slot->value : nullptr;
    }

    // Replaces the value in its place, or adds the name.
    V& Set(std::string_view name, V value) {
        Slot& slot = SlotFor(name);
        if constexpr (std::uses_allocator_v<V, allocator_type>) {
            slot.value.emplace(std::move(value), Allocator());
        } else {
            slot.value = std::move(value);
        }
        return *slot.value;
    }

    // A fresh value under the name, in the place the name has or gets; its texts
    // should take Allocator().
    V& Emplace(std::string_view name) { return SlotFor(name).value.emplace(); }

    bool Remove(std::string_view name) {
        const size_t at = FindIndex(name);
        if (at == NoIndex) return false;
        const uint32_t slot = SlotOf(table_[at]);
        table_[at] = Tombstone;
        ++tombstones_;
        --size_;
        slots_[slot].value.reset();
        freed_.push_back(slot);
        return true;
    }

    void Clear() { OrderedNameMap().Swap(*this); }

    // Calls f(name, value) for every entry, in order.
    template <class F>
    void ForEach(F&& f) const {
        for (const auto& s : slots_)
            if (s.value) f(std::string_view(s.name), *s.value);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        out.reserve(size_);
        ForEach([&](std::string_view n, const V&) { out.emplace_back(n); });
        return out;
    }

    // Copies the entries, in order, into a map that compares names its own way.
    template <class OtherHash, class OtherEq>
    OrderedNameMap<V, OtherHash, OtherEq, Resource> CopyAs() const {
        OrderedNameMap<V, OtherHash, OtherEq, Resource> out;
        out.Reserve(size_);
        ForEach([&](std::string_view n, const V& v) { out.Set(n, v); });
        return out;
    }

    // The same, taking this map's entries and memory instead of copying them; this
    // map is left empty. The entries stay where they are and close up over the places
    // that removed entries and names found twice leave, so no second array is made.
    template <class OtherHash, class OtherEq>
    OrderedNameMap<V, OtherHash, OtherEq, Resource> MoveAs() && {
        using Other = OrderedNameMap<V, OtherHash, OtherEq, Resource>;
        Other out;
        out.pool_ = std::move(pool_);
        out.slots_ = std::move(slots_);
        out.table_.assign(CellsFor(size_), Empty_);
        OrderedNameMap().Swap(*this);
        auto& slots = out.slots_;
        uint32_t kept = 0;
        for (auto& slot : slots) {
            if (!slot.value) continue;
            // A name that the other way of comparing finds already: its value takes the
            // first spelling's place, as Set would.
            const uint64_t hash = Other::HashOf(slot.name);
            if (const size_t at = out.FindIndex(slot.name, hash); at != NoIndex) {
                slots[Other::SlotOf(out.table_[at])].value = std::move(slot.value);
                continue;
            }
            // One pool holds every text, so the moves copy none.
            if (&slots[kept] != &slot) slots[kept] = std::move(slot);
            out.Place(kept++, hash);
        }
        slots.erase(slots.begin() + kept, slots.end());
        out.size_ = kept;
        return out;
    }

    void Reserve(size_t entries) {
        slots_.reserve(entries);
        if (entries * 2 > table_.size()) Rehash(entries);
    }

    // Before the first entry: a first block of this many bytes for the texts, when
    // the resource takes a size (a monotonic buffer).
    void ReserveMemory(size_t bytes) {
        if constexpr (std::is_constructible_v<Resource, size_t>) {
            if (!pool_ && bytes > 0) pool_ = std::make_unique<Resource>(bytes);
        }
    }

    // The allocator of the map's pool.
    allocator_type Allocator() {
        if (!pool_) pool_ = std::make_unique<Resource>();
        return allocator_type(pool_.get());
    }

    void Swap(OrderedNameMap& other) noexcept {
        std::swap(pool_, other.pool_);
        std::swap(slots_, other.slots_);
        std::swap(freed_, other.freed_);
        std::swap(table_, other.table_);
        std::swap(size_, other.size_);
        std::swap(tombstones_, other.tombstones_);
    }

private:
    template <class, class, class, class>
    friend class OrderedNameMap;

    using Slot = OrderedNameSlot<V>;

    // A table cell: the slot number plus one in the low half, the upper half of the
    // name's hash in the high half, so that most cells that hold another name are
    // passed over without reading that name.
    static constexpr uint64_t Empty_ = 0;
    static constexpr uint64_t Tombstone = UINT64_MAX;
    static constexpr size_t NoIndex = static_cast<size_t>(-1);

    static uint64_t HashOf(std::string_view name) { return static_cast<uint64_t>(Hash{}(name)); }
    static uint64_t Cell(uint32_t slot, uint64_t hash) { return (hash & 0xFFFFFFFF00000000ull) | (slot + 1ull); }
    static uint32_t SlotOf(uint64_t cell) { return static_cast<uint32_t>(cell) - 1; }
    static size_t Home(uint64_t hash, size_t mask) { return static_cast<size_t>(hash ^ (hash >> 32)) & mask; }

    size_t FindIndex(std::string_view name) const { return FindIndex(name, HashOf(name)); }
    size_t FindIndex(std::string_view name, uint64_t hash) const {
        if (table_.empty()) return NoIndex;
        const size_t mask = table_.size() - 1;
        for (size_t at = Home(hash, mask);; at = (at + 1) & mask) {
            const uint64_t cell = table_[at];
            if (cell == Empty_) return NoIndex;
            if (cell != Tombstone && (cell >> 32) == (hash >> 32) &&
                Eq{}(std::string_view(slots_[SlotOf(cell)].name), name)) {
                return at;
            }
        }
    }

    const Slot* FindSlot(std::string_view name) const {
        const size_t at = FindIndex(name);
        return at == NoIndex ? nullptr : &slots_[SlotOf(table_[at])];
    }
    Slot* FindSlot(std::string_view name) {
        const size_t at = FindIndex(name);
        return at == NoIndex ? nullptr : &slots_[SlotOf(table_[at])];
    }

    // The slot of the name, added (with no value yet) when the map lacks it.
    Slot& SlotFor(std::string_view name) {
        const uint64_t hash = HashOf(name);
        if (const size_t at = FindIndex(name, hash); at != NoIndex) return slots_[SlotOf(table_[at])];
        return AddSlot(std::pmr::string(name, Allocator()), hash);
    }

    // A new slot for a name that the map lacks (of that hash), in the place freed
    // last or at the end.
    Slot& AddSlot(std::pmr::string&& name, uint64_t hash) {
        if ((size_ + tombstones_ + 1) * 2 > table_.size()) Rehash(size_ + 1);
        uint32_t slot;
        if (!freed_.empty()) {
            slot = freed_.back();
            freed_.pop_back();
            slots_[slot].name = std::move(name);
        } else {
            slot = static_cast<uint32_t>(slots_.size());
            slots_.push_back(Slot{std::move(name), std::nullopt});
        }
        Place(slot, hash);
        ++size_;
        return slots_[slot];
    }

    void Place(uint32_t slot, uint64_t hash) {
        const size_t mask = table_.size() - 1;
        size_t at = Home(hash, mask);
        while (table_[at] != Empty_) at = (at + 1) & mask;
        table_[at] = Cell(slot, hash);
    }

    // Table cells for at least `entries` names at most half full.
    static size_t CellsFor(size_t entries) {
        size_t cells = 16;
        while (cells < entries * 2) cells *= 2;
        return cells;
    }

    // A table for at least `entries` names at most half full, without tombstones.
    void Rehash(size_t entries) {
        table_.assign(CellsFor(entries), Empty_);
        tombstones_ = 0;
        for (uint32_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].value) Place(i, HashOf(slots_[i].name));
    }

    // Declared first, so that it goes last: the entries give their memory back first.
    std::unique_ptr<Resource> pool_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freed_;
    std::vector<uint64_t> table_;
    size_t size_ = 0;
    size_t tombstones_ = 0;
};

}  // namespace ResModule
