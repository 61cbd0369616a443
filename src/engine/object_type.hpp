#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/types.hpp"
#include "engine/value.hpp"

namespace engine {

class Canvas;
class Instance;
class ObjectType;

// A reference to another instance, held by id so that a removed instance is never reached.
struct InstanceRef {
    InstanceId id = kNoInstance;
};

// One named field of a type: how rooms set it, how the dump reads it.
struct Field {
    std::string name;
    std::function<Value(const Instance&)> get;
    // Returns false if the value is of the wrong kind for the field.
    std::function<bool(Instance&, const Value&)> set;
    bool names_sprite = false;  // holds a sprite, which a room may give by its name
};

struct ContactHandler {
    std::string other_name;
    const ObjectType* other = nullptr;  // resolved when the registry is finished
    std::function<void(Instance& self, Instance& other)> run;
};

class ObjectType {
  public:
    std::string name;
    std::string parent_name;  // empty for none
    const ObjectType* parent = nullptr;
    int index = -1;      // position in the registry
    std::string sprite;  // the sprite a new instance starts with; empty for none
    std::function<std::unique_ptr<Instance>()> make;
    std::vector<Field> fields;             // this type's own, parents' come first in all_fields()
    std::vector<ContactHandler> contacts;  // this type's own; parents' are inherited
    // False when the type is known to keep Instance's empty screen-draw handler, so that the
    // screen-draw pass passes its instances by.
    bool screen_draw = true;
    // True when the type is known to keep Instance's draw handler, which draws the sprite and
    // nothing else, so that one wholly outside the view need not be asked to draw.
    bool draws_self = false;
    // False when the type is known to keep Instance's empty handler for that phase, so that
    // the phase never visits its instances.
    bool begin_step = true, step = true, end_step = true;

    bool is_a(const ObjectType& other) const {
        for (const ObjectType* t = this; t; t = t->parent)
            if (t == &other) return true;
        return false;
    }
    // Searches parents too, then what every instance has (visible, image_alpha, image_xscale,
    // image_yscale, image_angle, image_speed, image_index, depth, sprite_index, mask_index).
    const Field* field(const std::string& name) const;
    std::vector<const Field*> all_fields() const;
    // Contact handlers of this type and its parents; a child's handler for a type replaces
    // its parent's.
    const std::vector<const ContactHandler*>& all_contacts() const { return inherited_contacts; }

    std::vector<const ContactHandler*> inherited_contacts;  // filled by TypeRegistry::finish
};

// Every object type of the program. Types register themselves at start-up (see TypeDef);
// names are resolved by finish(), which World calls.
class TypeRegistry {
  public:
    ObjectType& add(std::string name, std::string parent_name,
                    std::function<std::unique_ptr<Instance>()> make);
    // A type with no behaviour of its own (blocks, markers), known only by name and parent.
    ObjectType& add_plain(std::string name, std::string parent_name, std::string sprite = "");

    // Throws std::runtime_error naming an unknown parent or contact type.
    void finish();

    const ObjectType* find(const std::string& name) const;
    const ObjectType& get(const std::string& name) const;  // throws std::out_of_range
    const std::vector<std::unique_ptr<ObjectType>>& all() const { return types_; }

  private:
    std::vector<std::unique_ptr<ObjectType>> types_;
    std::unordered_map<std::string, ObjectType*> by_name_;
    bool finished_ = false;
};

TypeRegistry& types();

template <class T>
struct TypeOf {
    static inline const ObjectType* type = nullptr;
};

// The object type of a C++ class registered with TypeDef.
template <class T>
const ObjectType& type() {
    return *TypeOf<T>::type;
}

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(ObjectType& t) : t_(t) {}

    template <class M, class C>
    TypeBuilder& field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        Field f;
        f.name = std::move(name);
        f.get = [member](const Instance& i) { return to_value(static_cast<const T&>(i).*member); };
        f.set = [member](Instance& i, const Value& v) {
            return from_value(v, static_cast<T&>(i).*member);
        };
        t_.fields.push_back(std::move(f));
        return *this;
    }

    TypeBuilder& sprite(std::string name) {
        t_.sprite = std::move(name);
        return *this;
    }

    template <class C, class U>
    TypeBuilder& contact(std::string other, void (C::*handler)(U& other)) {
        static_assert(std::is_base_of_v<C, T> && std::is_base_of_v<Instance, U>);
        t_.contacts.push_back({std::move(other), nullptr, [handler](Instance& self, Instance& o) {
                                   if (auto* u = dynamic_cast<U*>(&o))
                                       (static_cast<T&>(self).*handler)(*u);
                               }});
        return *this;
    }

    ObjectType& type() { return t_; }

  private:
    template <class M>
    static Value to_value(const M& m) {
        if constexpr (std::is_same_v<M, std::string>)
            return m;
        else if constexpr (std::is_same_v<M, InstanceRef>)
            return double(m.id);
        else if constexpr (std::is_same_v<M, Color>)
            return double(std::uint32_t(m.r) << 16 | std::uint32_t(m.g) << 8 | m.b);
        else
            return double(m);
    }
    template <class M>
    static bool from_value(const Value& v, M& m) {
        if constexpr (std::is_same_v<M, std::string>) {
            if (!std::holds_alternative<std::string>(v)) return false;
            m = std::get<std::string>(v);
        } else {
            if (!std::holds_alternative<double>(v)) return false;
            double d = std::get<double>(v);
            if constexpr (std::is_same_v<M, InstanceRef>)
                m.id = InstanceId(d);
            else if constexpr (std::is_same_v<M, Color>) {
                if (!(d >= 0 && d <= 0xFFFFFF)) return false;
                m = Color::hex(std::uint32_t(d));
            } else if constexpr (std::is_same_v<M, bool>)
                m = d > 0.5;
            else if constexpr (std::is_arithmetic_v<M>)
                m = M(d);
            else
                m = d;  // a value the world hears of when it changes
        }
        return true;
    }

    ObjectType& t_;
};

// Registers a C++ object type at start-up:
//   const engine::TypeDef<Moeda> moeda_def{"Moeda", "", [](auto& t) { t.field("valor", ...); }};
template <class T>
class TypeDef {
  public:
    TypeDef(std::string name, std::string parent,
            const std::function<void(TypeBuilder<T>&)>& describe = {}) {
        ObjectType& t = types().add(std::move(name), std::move(parent),
                                    [] { return std::unique_ptr<Instance>(new T()); });
        TypeOf<T>::type = &t;
        // The member found from T belongs to the class that last overrode it; one that T
        // hides from us is taken as drawn.
        if constexpr (requires { &T::on_draw_screen; })
            t.screen_draw =
                !std::is_same_v<decltype(&T::on_draw_screen), void (Instance::*)(Canvas&)>;
        if constexpr (requires { &T::on_begin_step; })
            t.begin_step = !std::is_same_v<decltype(&T::on_begin_step), void (Instance::*)()>;
        if constexpr (requires { &T::on_step; })
            t.step = !std::is_same_v<decltype(&T::on_step), void (Instance::*)()>;
        if constexpr (requires { &T::on_end_step; })
            t.end_step = !std::is_same_v<decltype(&T::on_end_step), void (Instance::*)()>;
        if constexpr (requires { &T::on_draw; })
            t.draws_self = std::is_same_v<decltype(&T::on_draw), void (Instance::*)(Canvas&)>;
        TypeBuilder<T> b(t);
        if (describe) describe(b);
    }
};

}  // namespace engine
