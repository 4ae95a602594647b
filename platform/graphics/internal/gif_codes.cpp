/*
 * Dry-runs the LZW decoding of a GIF frame, tracking only how many pixels each code yields, not
 * which. CodeReader joins the data blocks into one stream of bits, and has_sound_gif_codes replays
 * the growth of the code table until the pixels are accounted for. Running out of data, an early
 * end code or a code not yet in the table makes it fail.
 */
#include "platform/graphics/internal/gif_codes.h"

#include <optional>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr int max_root_bits = 8;
constexpr int max_code_bits = 12;

/// Reads codes, low bit first, from a run of blocks that each start with their length.
class CodeReader {
public:
    explicit CodeReader(std::span<const std::uint8_t> blocks) : rest_(blocks) {}

    // Three-bit reads of the byte 0x8C give 4, then 1, and leave two bits for the next block or
    // byte to complete. At most 11 bits are left over before a byte is added, so `pending_` stays
    // within 19 bits.
    std::optional<int> read(int bits) {
        for (; bit_count_ < bits; bit_count_ += 8) {
            if (block_.empty() && !start_block()) return std::nullopt;
            pending_ |= block_.front() << bit_count_;
            block_ = block_.subspan(1);
        }
        bit_count_ -= bits;
        return std::exchange(pending_, pending_ >> bits) & ((1 << bits) - 1);
    }

private:
    bool start_block() {
        // The decoder fetches one block for a code at most, so it falls behind on tiny ones.
        if (rest_.empty() || rest_[0] == 0 || rest_[0] >= rest_.size() || was_tiny_) return false;
        block_ = rest_.subspan(1, rest_[0]);
        rest_ = rest_.subspan(1 + block_.size());
        was_tiny_ = block_.size() == 1;
        return true;
    }

    std::span<const std::uint8_t> rest_;
    std::span<const std::uint8_t> block_;
    bool was_tiny_ = false;
    int pending_ = 0;
    int bit_count_ = 0;
};

} // namespace

bool has_sound_gif_codes(std::span<const std::uint8_t> data, std::int64_t pixel_count) {
    if (data.empty() || data[0] == 0 || data[0] > max_root_bits) return false;
    const int root_bits = data[0];
    const int clear_code = 1 << root_bits;
    const int end_code = clear_code + 1;

    CodeReader reader(data.subspan(1));
    // The clear and end codes get entries only to keep the numbering; they are never looked up.
    // With 2 root bits they are 4 and 5, and the first new code is 6.
    std::vector<int> lengths(end_code + 1, 1); // How many pixels each code stands for.
    int bits = root_bits + 1;
    int previous_length = 0;
    for (bool is_first = true; pixel_count > 0; is_first = false) {
        const auto code = reader.read(bits);
        if (!code || code == end_code) return false;
        if (code == clear_code) {
            // A clear code may open the data, but may not directly follow another.
            if (previous_length == 0 && !is_first) return false;
            lengths.resize(end_code + 1);
            bits = root_bits + 1;
            previous_length = 0;
            continue;
        }
        // The entry is added before the lookup because a code may name the very entry it
        // completes. The first code after a clear adds none.
        if (previous_length > 0 && std::ssize(lengths) < 1 << max_code_bits) {
            lengths.push_back(previous_length + 1);
            // With 2 root bits, codes start 3 bits wide and grow to 4 once the table holds 8
            // entries. A full table of 4096 stays at 12 bits.
            if (std::ssize(lengths) >= 1 << bits && bits < max_code_bits) ++bits;
        }
        if (*code >= std::ssize(lengths)) return false;
        previous_length = lengths[*code];
        // The last code may overshoot the count, and no end code is required after it.
        pixel_count -= previous_length;
    }
    return true;
}

} // namespace platform
