/*
 * Registers object types by name, links them into a hierarchy and gives access to instance fields
 * by name. add() and add_plain() keep parents and contact partners as names, so types can be
 * registered in any order. finish() then turns the names into pointers, refuses parent loops and
 * works out the contacts each type inherits. Field lookups follow the parent pointers, so they see
 * inherited fields only after finish(). A field is a pair of functions that read or write one
 * member as a Value.
 */
#include "engine/object_type.hpp"

#include <stdexcept>

#include "engine/instance.hpp"
#include "engine/world.hpp"

namespace engine {

namespace {

Field number_field(std::string name, double Instance::*member) {
    return Field{std::move(name), [member](const Instance& i) { return Value(i.*member); },
                 [member](Instance& i, const Value& v) {
                     // A value of the wrong kind is refused with false and the member keeps what
                     // it had.
                     if (!std::holds_alternative<double>(v)) return false;
                     i.*member = std::get<double>(v);
                     return true;
                 }};
}

template <class Member>
Field tracked_number_field(std::string name, Member Instance::*member) {
    return Field{std::move(name), [member](const Instance& i) { return Value((i.*member).get()); },
                 [member](Instance& i, const Value& v) {
                     if (!std::holds_alternative<double>(v)) return false;
                     i.*member = std::get<double>(v);
                     return true;
                 }};
}

// A sprite by its name, as rooms give it, or by its number.
template <class Member>
Field sprite_field(std::string name, Member Instance::*member) {
    return Field{std::move(name),
                 [member](const Instance& i) { return Value(double((i.*member).get())); },
                 [member](Instance& i, const Value& v) {
                     if (const double* d = std::get_if<double>(&v)) {
                         i.*member = SpriteId(*d);
                         return true;
                     }
                     // Looking up a name goes through the instance's world, so the instance must
                     // already belong to one; setting by number does not need that. An unknown
                     // name returns false and leaves the sprite as it was.
                     SpriteId id = i.world().sprite(std::get<std::string>(v));
                     if (id == kNoSprite) return false;
                     i.*member = id;
                     return true;
                 },
                 true};
}

// What every instance has, so rooms can set it on any type: visibility, opacity, scales,
// angle, depth, animation and sprite.
const std::vector<Field>& builtin_fields() {
    // Built once, on the first call, and kept until the program ends, so pointers to these fields
    // that field() hands out stay valid.
    static const std::vector<Field> fields = {
        Field{"visible", [](const Instance& i) { return Value(i.visible ? 1.0 : 0.0); },
              [](Instance& i, const Value& v) {
                  if (!std::holds_alternative<double>(v)) return false;
                  i.visible = std::get<double>(v) > 0.5;
                  return true;
              }},
        number_field("image_alpha", &Instance::image_alpha),
        number_field("image_angle", &Instance::image_angle),
        tracked_number_field("image_speed", &Instance::image_speed),
        tracked_number_field("image_index", &Instance::image_index),
        number_field("depth", &Instance::depth),
        tracked_number_field("image_xscale", &Instance::image_xscale),
        tracked_number_field("image_yscale", &Instance::image_yscale),
        sprite_field("sprite_index", &Instance::sprite_index),
        sprite_field("mask_index", &Instance::mask_index),
    };
    return fields;
}

}  // namespace

const Field* ObjectType::field(const std::string& wanted) const {
    // The nearest type wins: a field declared by a child hides its parent's field of the same
    // name, and both hide a built-in one.
    for (const ObjectType* t = this; t; t = t->parent)
        for (const Field& f : t->fields)
            if (f.name == wanted) return &f;
    for (const Field& f : builtin_fields())
        if (f.name == wanted) return &f;
    return nullptr;
}

std::vector<const Field*> ObjectType::all_fields() const {
    std::vector<const ObjectType*> chain;
    // Inserting at the front puts the root type first, so parents' fields come before their
    // children's. A name declared at two levels appears twice, and the built-in fields are not
    // included.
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
            // The walk goes from the child upwards, so the first handler seen for a name is the
            // nearest one. If a child and its parent both handle "Wall", the child's is in the
            // list by the time the parent's comes up, and the parent's is skipped.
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
    // The map holds a plain pointer while types_ owns the object. Growing types_ moves the owning
    // pointers, not the objects, so this one and the returned reference stay valid.
    by_name_[ref.name] = &ref;
    types_.push_back(std::move(t));
    // A new type may bring names that are not yet resolved, so finish() has to run again.
    finished_ = false;
    return ref;
}

ObjectType& TypeRegistry::add_plain(std::string name, std::string parent_name, std::string sprite) {
    ObjectType& t =
        add(std::move(name), std::move(parent_name), [] { return std::make_unique<Instance>(); });
    t.sprite = std::move(sprite);
    // A plain type is a bare Instance, whose step and screen handlers are empty and whose on_draw
    // draws just its sprite; the flags record that.
    t.screen_draw = false;
    t.draws_self = true;
    t.begin_step = t.step = t.end_step = false;
    return t;
}

void TypeRegistry::finish() {
    if (finished_) return;
    for (auto& t : types_) {
        // Links are rebuilt from the names on every run, so types registered after an earlier
        // finish() are taken in too.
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
        // Among n types a chain without a loop has at most n - 1 parents, so counting past n
        // proves a loop: with 3 types, the fourth step throws. This must come before
        // collect_contacts(), which would otherwise follow the loop forever.
        for (const ObjectType* p = t->parent; p; p = p->parent)
            if (++depth > int(types_.size()))
                throw std::runtime_error("object type " + t->name + ": its parents form a loop");
    }
    // The lists point at handlers owned by the types and are not rebuilt while finished_ is true,
    // so contacts have to be declared before finish().
    for (auto& t : types_) t->inherited_contacts = collect_contacts(*t);
    // Set last: when a name is unknown or parents loop, the exception leaves the registry
    // unfinished and the next call checks everything again.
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
    // Created on first use, so code that registers types during static initialization finds it
    // ready whichever source file is initialized first.
    static TypeRegistry registry;
    return registry;
}

}  // namespace engine
