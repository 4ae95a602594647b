#include "audio/formats/vorbis/vorbis_setup.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <ogg/ogg.h>
#include <vector>

namespace audio {
namespace {

// Encoders stay below a tenth of the memory and the entries, and half of the dimensions.
constexpr double most_memory = 8 << 20;
constexpr int most_entries = 1 << 17;
constexpr int most_dimensions = 32;
/// For all channels together. Each is worked out for every sample, and a packet cannot be stopped.
constexpr int most_floor_0_terms = 1024;

int bits_for(int value) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(value)));
}

/// The largest number whose power of `dimensions` is not above `entries`.
int whole_root(int entries, int dimensions) {
    int root = 0;
    while (std::pow(root + 1, dimensions) <= entries)
        ++root;
    return root;
}

/// Walks the fields of the header in the order of the Vorbis I standard, section 4.2.4.
class SetupHeader {
public:
    SetupHeader(std::span<const std::uint8_t> packet, int channels) : channels_(channels) {
        oggpack_readinit(&bits_, const_cast<std::uint8_t*>(packet.data()), std::ssize(packet));
    }

    std::optional<SetupMemory> vet() {
        skip(7 * 8);
        for_each(8, &SetupHeader::read_codebook);
        skip(16 * (read(6) + 1));
        for_each(6, &SetupHeader::read_floor);
        for_each(6, &SetupHeader::read_residue);
        for_each(6, &SetupHeader::read_mapping);
        const int modes = read(6) + 1;
        take_memory((largest_floor_ + largest_residue_) * modes * most_submaps_);
        if (!is_safe_) return {};
        return SetupMemory{static_cast<std::int64_t>(kept_),
                           static_cast<std::int64_t>(memory_ - kept_)};
    }

private:
    /// How full a tree of codewords is. Tremor cannot recover from one that is not exactly full.
    struct Tree {
        void add(int length, int count) {
            leaves += count;
            fullness += std::ldexp(count, -length);
        }

        int leaves = 0;
        double fullness = 0;
    };

    void require(bool condition) { is_safe_ = is_safe_ && condition; }

    int read(int width) {
        const long value = oggpack_read(&bits_, width);
        require(value >= 0);
        return is_safe_ ? static_cast<int>(value) : 0;
    }

    void skip(int width) { oggpack_adv(&bits_, width); }

    void take_memory(double bytes) {
        memory_ += bytes;
        require(memory_ <= most_memory);
    }

    void for_each(int count_width, void (SetupHeader::*read_one)()) {
        for (int left = read(count_width) + 1; left > 0 && is_safe_; --left)
            (this->*read_one)();
    }

    Tree read_codeword_lengths(int entries) {
        Tree tree;
        const bool is_ordered = read(1);
        if (is_ordered) {
            for (int length = read(5) + 1; tree.leaves < entries && is_safe_; ++length) {
                tree.add(length, read(bits_for(entries - tree.leaves)));
                require(length <= 32);
            }
            return tree;
        }
        const bool is_sparse = read(1);
        for (int entry = 0; entry < entries && is_safe_; ++entry)
            if (!is_sparse || read(1)) tree.add(read(5) + 1, 1);
        return tree;
    }

    /// Tremor unpacks a codebook as read, and builds its decoding tables from that when it plays
    /// the stream for the first time. Then it lets go of what it unpacked.
    void read_codebook() {
        skip(24);
        const int dimensions = read(16);
        const int entries = read(24);
        book_dimensions_.push_back(dimensions);
        require(entries <= most_entries);
        const Tree tree = read_codeword_lengths(entries);
        require(tree.leaves <= 1 || tree.fullness == 1);
        double unpacked = 8.0 * entries;
        double built = 9.0 * tree.leaves;

        const int lookup_type = read(4);
        if (lookup_type != 0) {
            require(dimensions >= 1 && dimensions <= most_dimensions);
            if (!is_safe_) return;
            skip(64);
            const int value_width = read(4) + 1;
            const int values =
                lookup_type == 1 ? whole_root(entries, dimensions) : entries * dimensions;
            skip(1 + values * value_width);
            unpacked += 8.0 * values;
            built += 8.0 * tree.leaves * dimensions;
        }
        take_memory(unpacked + built);
        kept_ += std::max(unpacked, built);
    }

    void read_floor() { read(16) == 0 ? read_floor_0() : read_floor_1(); }

    void read_floor_0() {
        constexpr double largest_block_map = 4 * 4096;
        require(read(8) * channels_ <= most_floor_0_terms);
        const int rate = read(16);
        const int bark_map_size = read(16);
        const int amplitude_width = read(6);
        require(rate >= 2 && amplitude_width < 32);
        skip(8);
        skip(8 * (read(4) + 1));
        largest_floor_ = std::max(largest_floor_, largest_block_map + 4 * bark_map_size);
    }

    void read_floor_1() {
        std::vector<int> partition_classes(read(5));
        int class_count = 0;
        for (int& partition_class : partition_classes) {
            partition_class = read(4);
            class_count = std::max(class_count, partition_class + 1);
        }
        std::vector<int> class_dimensions(class_count);
        for (int& dimensions : class_dimensions) {
            dimensions = read(3) + 1;
            const int subclass_width = read(2);
            skip((subclass_width > 0 ? 8 : 0) + (8 << subclass_width));
        }
        skip(2);
        const int range_width = read(4);
        for (const int partition_class : partition_classes)
            skip(class_dimensions[partition_class] * range_width);
    }

    void read_residue() {
        skip(16 + 3 * 24);
        const int classes = read(6) + 1;
        const std::size_t class_book = read(8);
        int books = 0;
        for (int i = 0; i < classes; ++i) {
            books += std::popcount<unsigned>(read(3));
            if (read(1)) books += std::popcount<unsigned>(read(5));
        }
        skip(8 * books);

        require(class_book < book_dimensions_.size());
        if (!is_safe_) return;
        const int dimensions = book_dimensions_[class_book];
        const double class_map = std::pow(classes, dimensions) * (32 + 4 * dimensions);
        largest_residue_ = std::max(largest_residue_, class_map);
    }

    void read_mapping() {
        skip(16);
        const int submaps = read(1) ? read(4) + 1 : 1;
        if (read(1)) skip((read(8) + 1) * 2 * bits_for(channels_ - 1));
        skip(2 + (submaps > 1 ? 4 * channels_ : 0) + 24 * submaps);
        most_submaps_ = std::max(most_submaps_, submaps);
    }

    oggpack_buffer bits_{};
    const int channels_;
    bool is_safe_ = true;
    std::vector<int> book_dimensions_;

    /// The most of it at once, while a stream's decoder is built.
    double memory_ = 0;
    /// What is left of the codebooks before and after.
    double kept_ = 0;
    // Tremor builds the tables of a floor and a residue anew for every submap of every mode.
    double largest_floor_ = 0;
    double largest_residue_ = 0;
    int most_submaps_ = 1;
};

} // namespace

std::optional<SetupMemory> vet_vorbis_setup(std::span<const std::uint8_t> packet, int channels) {
    return SetupHeader(packet, channels).vet();
}

} // namespace audio
