#pragma once
// The machinery that turns a kind's field table into the kit's parameter-group records.
//
// A kind is written once as a table, a row per field in ASCII order of the names:
//   X(name, enemy, defender, companion, aggressive, passive)
// Each controller column is either a tuple (type, default) or (type, default, range), when the
// field exists in that controller's group, or `no` when it does not. NPC_GROUP then declares
// one controller's record from one column: its members, in table order, with their defaults,
// and its `describe`, so the scene reader, the copier and the inspector see the same fields.
// Types with commas need an alias; a default with commas goes in parentheses.

#define NPC_CAT(a, b) NPC_CAT_I(a, b)
#define NPC_CAT_I(a, b) a##b
#define NPC_UNWRAP(...) __VA_ARGS__

// 1 when the column is a tuple (the field is present), 0 for `no`.
#define NPC_PROBE_TUPLE(...) ~, 1,
#define NPC_SECOND(...) NPC_SECOND_I(__VA_ARGS__, 0, )
#define NPC_SECOND_I(a, b, ...) b
#define NPC_HAS(col) NPC_SECOND(NPC_PROBE_TUPLE col)

#define NPC_MEMBER(name, col) NPC_CAT(NPC_MEMBER_, NPC_HAS(col))(name, col)
#define NPC_MEMBER_0(name, col)
#define NPC_MEMBER_1(name, col) NPC_MEMBER_DECL(name, NPC_UNWRAP col)
#define NPC_MEMBER_DECL(name, ...) NPC_MEMBER_DECL_I(name, __VA_ARGS__)
#define NPC_MEMBER_DECL_I(name, type, def, ...) type name = def;

#define NPC_FIELD(name, col) NPC_CAT(NPC_FIELD_, NPC_HAS(col))(name, col)
#define NPC_FIELD_0(name, col)
#define NPC_FIELD_1(name, col) NPC_FIELD_DECL(name, NPC_UNWRAP col)
#define NPC_FIELD_DECL(name, ...) NPC_FIELD_DECL_I(name, __VA_ARGS__)
#define NPC_FIELD_DECL_I(name, type, def, ...) d.field(#name, &Self::name) __VA_ARGS__;

// Column pickers: 0 enemy, 1 defender, 2 companion, 3 aggressive NPC, 4 passive NPC.
#define NPC_MEMBER_AT_0(name, en, de, co, ag, pa) NPC_MEMBER(name, en)
#define NPC_MEMBER_AT_1(name, en, de, co, ag, pa) NPC_MEMBER(name, de)
#define NPC_MEMBER_AT_2(name, en, de, co, ag, pa) NPC_MEMBER(name, co)
#define NPC_MEMBER_AT_3(name, en, de, co, ag, pa) NPC_MEMBER(name, ag)
#define NPC_MEMBER_AT_4(name, en, de, co, ag, pa) NPC_MEMBER(name, pa)
#define NPC_FIELD_AT_0(name, en, de, co, ag, pa) NPC_FIELD(name, en)
#define NPC_FIELD_AT_1(name, en, de, co, ag, pa) NPC_FIELD(name, de)
#define NPC_FIELD_AT_2(name, en, de, co, ag, pa) NPC_FIELD(name, co)
#define NPC_FIELD_AT_3(name, en, de, co, ag, pa) NPC_FIELD(name, ag)
#define NPC_FIELD_AT_4(name, en, de, co, ag, pa) NPC_FIELD(name, pa)

#define NPC_GROUP(Class, TABLE, column)                   \
  struct Class {                                          \
    TABLE(NPC_MEMBER_AT_##column)                         \
    static void describe(hf::Describe<Class>& d) {        \
      using Self = Class;                                 \
      TABLE(NPC_FIELD_AT_##column)                        \
    }                                                     \
  };
