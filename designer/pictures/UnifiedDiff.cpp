#include "UnifiedDiff.h"

#include <algorithm>
#include <vector>

#include "TextLines.h"

namespace {

enum class Op { Keep, Remove, Add };
struct Edit {
    Op op;
    std::size_t a, b; // line indexes in before and after
};

// The edit script by the longest common subsequence of the differing middle part; the
// common head and tail are kept as they are, so a local change costs little however long
// the outline is.  A middle part too large for the table is replaced as a whole.
std::vector<Edit> Edits(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    std::size_t n = a.size() - head - tail, m = b.size() - head - tail;
    std::vector<Edit> edits;
    for (std::size_t i = 0; i < head; ++i)
        edits.push_back({Op::Keep, i, i});
    if (n > 0 && m > 0 && n * m <= 16u * 1024 * 1024) {
        std::vector<std::vector<unsigned>> common(n + 1, std::vector<unsigned>(m + 1, 0));
        for (std::size_t i = n; i-- > 0;)
            for (std::size_t j = m; j-- > 0;)
                common[i][j] = a[head + i] == b[head + j]
                                   ? common[i + 1][j + 1] + 1
                                   : std::max(common[i + 1][j], common[i][j + 1]);
        std::size_t i = 0, j = 0;
        while (i < n || j < m) {
            if (i < n && j < m && a[head + i] == b[head + j]) {
                edits.push_back({Op::Keep, head + i++, head + j++});
            } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
                // Removed lines before added ones, as diff shows a replacement.
                edits.push_back({Op::Remove, head + i++, head + j});
            } else {
                edits.push_back({Op::Add, head + i, head + j++});
            }
        }
    } else {
        for (std::size_t i = 0; i < n; ++i)
            edits.push_back({Op::Remove, head + i, head});
        for (std::size_t j = 0; j < m; ++j)
            edits.push_back({Op::Add, head + n, head + j});
    }
    for (std::size_t k = 0; k < tail; ++k)
        edits.push_back({Op::Keep, head + n + k, head + m + k});
    return edits;
}

std::string Range(std::size_t start, std::size_t count) {
    // An empty range names the line before it, as diff does.
    std::string text = std::to_string(count == 0 ? start : start + 1);
    return count == 1 ? text : text + "," + std::to_string(count);
}

} // namespace

std::string UnifiedDiff(const std::string& before, const std::string& after,
                        const std::string& beforeLabel, const std::string& afterLabel) {
    if (before == after)
        return std::string();
    std::vector<std::string> a = SplitLines(before), b = SplitLines(after);
    std::vector<Edit> edits = Edits(a, b);
    const std::size_t context = 3;
    std::string out = "--- " + beforeLabel + "\n+++ " + afterLabel + "\n";
    std::size_t k = 0;
    while (k < edits.size()) {
        while (k < edits.size() && edits[k].op == Op::Keep)
            ++k;
        if (k == edits.size())
            break;
        // A hunk: the change, its context, and further changes whose context touches it.
        std::size_t first = k >= context ? k - context : 0;
        std::size_t last = k;
        for (std::size_t scan = k; scan < edits.size(); ++scan) {
            if (edits[scan].op != Op::Keep)
                last = scan;
            else if (scan - last > 2 * context)
                break;
        }
        std::size_t end = std::min(edits.size(), last + context + 1);
        std::size_t removed = 0, added = 0;
        std::string body;
        for (std::size_t e = first; e < end; ++e) {
            const Edit& edit = edits[e];
            if (edit.op == Op::Keep) {
                body += " " + a[edit.a] + "\n";
                ++removed;
                ++added;
            } else if (edit.op == Op::Remove) {
                body += "-" + a[edit.a] + "\n";
                ++removed;
            } else {
                body += "+" + b[edit.b] + "\n";
                ++added;
            }
        }
        out += "@@ -" + Range(edits[first].a, removed) + " +" + Range(edits[first].b, added) +
               " @@\n" + body;
        k = end;
    }
    return out;
}
