#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <initializer_list>

namespace tarv {

// Cells, rotors and groups are numbered from 1 on the board and in the
// pictures' names; arrays indexed the same way keep those numbers readable.
template <typename T, int N>
class OneBased {
public:
    constexpr OneBased() = default;
    constexpr OneBased(std::initializer_list<T> values)
    {
        assert(values.size() == N);
        std::size_t i = 0;
        for (const T& v : values)
            items_[i++] = v;
    }

    constexpr T& operator[](int i)
    {
        assert(i >= 1 && i <= N);
        return items_[static_cast<std::size_t>(i - 1)];
    }
    constexpr const T& operator[](int i) const
    {
        assert(i >= 1 && i <= N);
        return items_[static_cast<std::size_t>(i - 1)];
    }

    static constexpr int size() { return N; }
    constexpr void fill(const T& value) { items_.fill(value); }
    constexpr auto begin() { return items_.begin(); }
    constexpr auto end() { return items_.end(); }
    constexpr auto begin() const { return items_.begin(); }
    constexpr auto end() const { return items_.end(); }
    friend constexpr bool operator==(const OneBased&, const OneBased&) = default;

private:
    std::array<T, N> items_{};
};

} // namespace tarv
