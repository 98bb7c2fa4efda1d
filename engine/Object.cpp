/*
 * Gives each object a process-wide increasing id and a token that dies with it, which is how a Ref
 * notices the end. Type names are demangled from RTTI once per dynamic type, then cached.
 */
#include "engine/Object.h"

#include <cxxabi.h>

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {
uint64_t g_nextId = 1;
std::string Demangle(const char* mangled) {
    int status = 0;
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string s = (status == 0 && d) ? d : mangled;
    // __cxa_demangle allocates the buffer with malloc, so it is freed here, after the copy.
    std::free(d);
    // Drop every enclosing namespace or class ("(anonymous namespace)::", "engine::"), but
    // not the qualifiers inside template arguments.
    size_t cut = 0;
    // Nesting inside brackets: "engine::Box<engine::Foo>" is cut at the first "::" only, giving
    // "Box<engine::Foo>".
    int depth = 0;
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == '<' || s[i] == '(') ++depth;
        else if (s[i] == '>' || s[i] == ')') --depth;
        else if (depth == 0 && s[i] == ':' && s[i + 1] == ':') cut = i + 2;
    }
    return s.substr(cut);
}
}  // namespace

Object::Object() : id_(g_nextId++), token_(std::make_shared<const char>('\0')) {}
Object::~Object() = default;

const std::string& Object::TypeName() const {
    static std::unordered_map<std::type_index, std::string> names;
    // The dynamic type; during a base constructor it is still that base.
    std::type_index key(typeid(*this));
    auto it = names.find(key);
    if (it == names.end()) it = names.emplace(key, Demangle(typeid(*this).name())).first;
    return it->second;
}

}  // namespace engine
