#include "engine/JsonFile.h"

#include <exception>
#include <new>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {
using Json = nlohmann::ordered_json;

// Builds the document from the parser's events. The library's own builder looks every key up
// in its object before adding it, which in an insertion-ordered object is a scan: a file with
// n keys took n * n / 2 string comparisons. Here a large object keeps a hash index of its keys.
class Builder {
public:
    explicit Builder(Json& root) : root_(root) {}
    std::string error;

    bool null() { return Place(nullptr); }
    bool boolean(bool b) { return Place(b); }
    bool number_integer(Json::number_integer_t n) { return Place(n); }
    bool number_unsigned(Json::number_unsigned_t n) { return Place(n); }
    bool number_float(Json::number_float_t n, const Json::string_t&) { return Place(n); }
    bool string(Json::string_t& s) { return Place(std::move(s)); }
    bool binary(Json::binary_t& b) { return Place(Json::binary(b)); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& k) {
        Level& top = stack_.back();
        Items& items = ItemsOf(top);
        if (const size_t* at = Find(top, k)) {
            slot_ = &items[*at].second;  // a repeated key: the last value wins, in the first place
            return true;
        }
        if (!top.index.empty()) top.index.emplace(k, items.size());
        items.emplace_back(std::move(k), nullptr);
        slot_ = &items.back().second;
        if (top.index.empty() && items.size() >= kIndexFrom) {
            for (size_t i = 0; i < items.size(); ++i) top.index.emplace(items[i].first, i);
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        error = ex.what();
        return false;
    }

private:
    static constexpr size_t kIndexFrom = 16;  // smaller objects are scanned
    struct Level {
        Json* value;
        std::unordered_map<std::string, size_t> index;  // built once the object is large
    };

    // An object's members as the plain list they are kept in.
    using Items = Json::object_t::Container;
    static Items& ItemsOf(const Level& level) { return level.value->get_ref<Json::object_t&>(); }

    const size_t* Find(const Level& top, const std::string& k) {
        if (!top.index.empty()) {
            auto it = top.index.find(k);
            return it == top.index.end() ? nullptr : &it->second;
        }
        const Items& items = ItemsOf(top);
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].first == k) {
                scanned_ = i;
                return &scanned_;
            }
        return nullptr;
    }

    // Puts a value where the document is being filled; returns where it went.
    Json* Put(Json&& v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Json* top = stack_.back().value;
        if (top->is_array()) {
            auto& array = top->get_ref<Json::array_t&>();
            array.push_back(std::move(v));
            return &array.back();
        }
        *slot_ = std::move(v);
        return slot_;
    }
    bool Place(Json&& v) {
        Put(std::move(v));
        return true;
    }
    bool Open(Json&& v) {
        if (stack_.size() >= static_cast<size_t>(kMaxJsonDepth)) {
            error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
            return false;
        }
        stack_.push_back(Level{Put(std::move(v)), {}});
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }

    Json& root_;
    std::vector<Level> stack_;
    Json* slot_ = nullptr;  // the value of the key just read
    size_t scanned_ = 0;
};
}  // namespace

std::string ParseJson(std::string_view text, Json& out) {
    try {
        Json doc;
        Builder builder(doc);
        if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
            return builder.error.empty() ? std::string("not JSON") : builder.error;
        }
        out = std::move(doc);
        return {};
    } catch (const std::bad_alloc&) {
        return "out of memory";
    } catch (const std::exception& e) {
        return e.what();
    }
}

ReadResult ReadJsonFile(const std::string& path, Json& out, std::string& error) {
    std::string text;
    try {
        const ReadResult r = ReadFile(path, text, error);
        if (r != ReadResult::Ok) return r;
    } catch (const std::bad_alloc&) {
        error = "out of memory reading " + path;
        return ReadResult::Failed;
    }
    error = ParseJson(text, out);
    return error.empty() ? ReadResult::Ok : ReadResult::Failed;
}

}  // namespace engine
