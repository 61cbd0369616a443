#include "engine/object_type.hpp"

#include <stdexcept>

#include "engine/instance.hpp"

namespace engine {

bool ObjectType::is_a(const ObjectType& other) const {
    for (const ObjectType* t = this; t; t = t->parent)
        if (t == &other) return true;
    return false;
}

const Field* ObjectType::field(const std::string& wanted) const {
    for (const ObjectType* t = this; t; t = t->parent)
        for (const Field& f : t->fields)
            if (f.name == wanted) return &f;
    return nullptr;
}

std::vector<const Field*> ObjectType::all_fields() const {
    std::vector<const ObjectType*> chain;
    for (const ObjectType* t = this; t; t = t->parent) chain.insert(chain.begin(), t);
    std::vector<const Field*> out;
    for (const ObjectType* t : chain)
        for (const Field& f : t->fields) out.push_back(&f);
    return out;
}

namespace {

// A child's handler for a type replaces its parent's for the same type.
std::vector<const ContactHandler*> collect_contacts(const ObjectType& type) {
    std::vector<const ContactHandler*> out;
    for (const ObjectType* t = &type; t; t = t->parent)
        for (const ContactHandler& c : t->contacts) {
            bool replaced = false;
            for (const ContactHandler* seen : out) replaced |= seen->other_name == c.other_name;
            if (!replaced) out.push_back(&c);
        }
    return out;
}

}  // namespace

ObjectType& TypeRegistry::add(std::string name, std::string parent_name,
                              std::function<std::unique_ptr<Instance>()> make) {
    if (by_name_.count(name)) throw std::logic_error("object type registered twice: " + name);
    auto t = std::make_unique<ObjectType>();
    t->name = std::move(name);
    t->parent_name = std::move(parent_name);
    t->index = int(types_.size());
    t->make = std::move(make);
    ObjectType& ref = *t;
    by_name_[ref.name] = &ref;
    types_.push_back(std::move(t));
    finished_ = false;
    return ref;
}

ObjectType& TypeRegistry::add_plain(std::string name, std::string parent_name, std::string sprite) {
    ObjectType& t =
        add(std::move(name), std::move(parent_name), [] { return std::make_unique<Instance>(); });
    t.sprite = std::move(sprite);
    return t;
}

void TypeRegistry::finish() {
    if (finished_) return;
    for (auto& t : types_) {
        t->parent = nullptr;
        if (!t->parent_name.empty()) {
            auto it = by_name_.find(t->parent_name);
            if (it == by_name_.end())
                throw std::runtime_error("object type " + t->name + ": unknown parent type " +
                                         t->parent_name);
            t->parent = it->second;
        }
        for (auto& c : t->contacts) {
            auto it = by_name_.find(c.other_name);
            if (it == by_name_.end())
                throw std::runtime_error("object type " + t->name + ": contact with unknown type " +
                                         c.other_name);
            c.other = it->second;
        }
    }
    for (auto& t : types_) {
        int depth = 0;
        for (const ObjectType* p = t->parent; p; p = p->parent)
            if (++depth > int(types_.size()))
                throw std::runtime_error("object type " + t->name + ": its parents form a loop");
    }
    for (auto& t : types_) t->inherited_contacts = collect_contacts(*t);
    finished_ = true;
}

const ObjectType* TypeRegistry::find(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
}

const ObjectType& TypeRegistry::get(const std::string& name) const {
    const ObjectType* t = find(name);
    if (!t) throw std::out_of_range("unknown object type " + name);
    return *t;
}

TypeRegistry& types() {
    static TypeRegistry registry;
    return registry;
}

}  // namespace engine
