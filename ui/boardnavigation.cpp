#include "ui/boardnavigation.h"

#include <cstdlib>
#include <limits>

namespace tarv {

int nextPlace(const std::vector<QPoint>& centres, int from, Heading heading)
{
    const QPoint origin = centres[static_cast<std::size_t>(from)];
    int best = from;
    int bestScore = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const QPoint d = centres[i] - origin;
        const bool vertical = heading == Heading::Up || heading == Heading::Down;
        const int sign = heading == Heading::Up || heading == Heading::Left ? -1 : 1;
        const int ahead = sign * (vertical ? d.y() : d.x());
        const int aside = std::abs(vertical ? d.x() : d.y());
        // Within about 60 degrees of the arrow; elements of one row may stand
        // a pixel apart, which is no step at all.
        if (ahead <= 0 || 2 * ahead < aside)
            continue;
        // A step aside weighs double, so straight ahead wins over diagonal
        // neighbours of the diamond, and the nearer of two diagonals wins.
        const int score = ahead + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

} // namespace tarv
