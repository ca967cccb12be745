// The letter walk: over the morphs of the word in hand, from the first
// root on, each root that no dictionary gave phones has its letters handed
// one by one to the rule its letter chooses; a rule may take the letters
// after its own, and the walk goes on after them. A letter that gives no
// phone leaves an empty phone stretch, whose mark the walk takes out, so
// the phones of a root cover its letters end to end.
#include <cstdint>

#include "Engine/Languages/itit61/letter_rules/letter.h"
#include "Engine/Languages/itit61/letter_rules/letter_rules.h"
#include "Engine/Runtime/chart/rvm_chart.h"

namespace itit61::letter_rules {
namespace {

// The letters the walk chooses by, in the order it tries them; rule k of
// the table in generate_ital_diaphons goes with letter k.
constexpr char kLetters[] =
    "letter_walk.a1 letter_walk.a2 letter_walk.b letter_walk.c letter_walk.d letter_walk.e1 letter_walk.e2 "
    "letter_walk.e3 letter_walk.f letter_walk.g letter_walk.h letter_walk.i1 letter_walk.i2 letter_walk.j "
    "letter_walk.k letter_walk.l letter_walk.m letter_walk.n letter_walk.o1 letter_walk.o2 letter_walk.o3 "
    "letter_walk.p letter_walk.q letter_walk.r letter_walk.s letter_walk.t letter_walk.u1 letter_walk.u2 "
    "letter_walk.v letter_walk.w letter_walk.x letter_walk.y letter_walk.z";

#define GENERATE_ITAL_DIAPHONS_USES(X)     \
  X(Stream, inp, "inp")                    \
  X(Stream, phone, "phone")                \
  X(Stream, morph, "morph")                \
  X(Fences, fence, "letter_walk.fence")    \
  X(Streams, keep, "letter_walk.keep")     \
  X(Value, root, "morph.name=root")        \
  X(Ptr, root_beg, "root_beg")             \
  X(Ptr, root_end, "root_end")             \
  X(Ptr, word_beg, "curr_word_beg")        \
  X(Ptr, word_end, "curr_word_end")        \
  X(Texts, letters, kLetters)              \
  X(Rule, a, "apply_ital_a_rules")         \
  X(Rule, b, "apply_ital_b_rules")         \
  X(Rule, c, "apply_ital_c_rules")         \
  X(Rule, d, "apply_ital_d_rules")         \
  X(Rule, e, "apply_ital_e_rules")         \
  X(Rule, f, "apply_ital_f_rules")         \
  X(Rule, g, "apply_ital_g_rules")         \
  X(Rule, h, "apply_ital_h_rules")         \
  X(Rule, i, "apply_ital_i_rules")         \
  X(Rule, j, "apply_ital_j_rules")         \
  X(Rule, k, "apply_ital_k_rules")         \
  X(Rule, l, "apply_ital_l_rules")         \
  X(Rule, m, "apply_ital_m_rules")         \
  X(Rule, n, "apply_ital_n_rules")         \
  X(Rule, o, "apply_ital_o_rules")         \
  X(Rule, p, "apply_ital_p_rules")         \
  X(Rule, q, "apply_ital_q_rules")         \
  X(Rule, r, "apply_ital_r_rules")         \
  X(Rule, s, "apply_ital_s_rules")         \
  X(Rule, t, "apply_ital_t_rules")         \
  X(Rule, u, "apply_ital_u_rules")         \
  X(Rule, v, "apply_ital_v_rules")         \
  X(Rule, w, "apply_ital_w_rules")         \
  X(Rule, x, "apply_ital_x_rules")         \
  X(Rule, y, "apply_ital_y_rules")         \
  X(Rule, z, "apply_ital_z_rules")         \
  X(Rule, del_extra_syncs, "del_ital_extra_syncs")
RVM_USES(GenerateItalDiaphonsUses, GENERATE_ITAL_DIAPHONS_USES);

// A phone of the root follows its first mark, before a morph boundary or
// the root's end: the root has its phones.
bool has_phones(const rvm::Rule& r, const GenerateItalDiaphonsUses& u, uint32_t root_beg) {
  if (!r.on_stream(root_beg, u.phone)) return false;
  const uint32_t root_end = r.context(u.root_end.get(r), u.inp);
  for (uint32_t x = r.step(root_beg, u.phone), n = 0; x != 0 && n < 256; x = r.step(x, u.phone), ++n) {
    if (!rvm::is_mark(x)) return true;
    if (r.on_stream(x, u.morph) || (r.on_stream(x, u.inp) && same_place(r, x, root_end, u.inp))) return false;
  }
  return false;
}

// The mark is a point of the kept stream, or stands at one place with one.
bool kept(const rvm::Rule& r, const GenerateItalDiaphonsUses& u, uint32_t x) {
  const int32_t keep = u.keep.data()[0];
  if (r.on_stream(x, keep)) return true;
  const uint32_t near = r.context(x, keep);
  return near != 0 && r.on_stream(x, u.inp) && r.on_stream(near, u.inp) && same_place(r, x, near, u.inp);
}

// The letters of the root from root_beg to root_end, each to its rule.
void convert_root(rvm::Rule& r, const GenerateItalDiaphonsUses& u, const PtrVar& letter_beg, const PtrVar& letter_end,
                  const PtrVar& letter_loop_end) {
  const rvm::use::Rule* const rules[] = {&u.a, &u.a, &u.b, &u.c, &u.d, &u.e, &u.e, &u.e, &u.f, &u.g, &u.h,
                                         &u.i, &u.i, &u.j, &u.k, &u.l, &u.m, &u.n, &u.o, &u.o, &u.o, &u.p,
                                         &u.q, &u.r, &u.s, &u.t, &u.u, &u.u, &u.v, &u.w, &u.x, &u.y, &u.z};
  letter_beg.set(r, r.before_token(u.root_beg.get(r), u.inp));
  letter_loop_end.set(r, r.before_token(u.root_end.get(r), u.inp));
  // The places the walk may stand at: before each letter of the root.
  uint32_t places[128];
  int count = 0;
  for (uint32_t x = letter_beg.get(); x != 0 && count < 128 && !same_place(r, x, letter_loop_end.get(), u.inp);) {
    places[count++] = x;
    const uint32_t t = r.next_token(x, u.inp);
    if (t == 0) break;
    x = r.last_mark(rvm::tok_right(t), u.inp);
  }
  const int32_t fence = u.fence.data()[0];
  for (rvm::Walk walk = r.walk();; walk.step()) {
    const uint32_t at = letter_beg.get();
    int place = 0;
    while (place < count && !same_place(r, places[place], at, u.inp)) ++place;
    if (place == count) return;  // at the root's end, or past it
    // A morph boundary inside the root stops the letter's reads: the walk
    // steps over that letter.
    const uint32_t token = r.next_token(at, u.inp);
    if (token == 0) return;
    if (place > 0 && r.boundary_over_marks(r.context(at, u.inp), u.inp, fence)) {
      letter_beg.set(r, r.last_mark(rvm::tok_right(token), u.inp));
      continue;
    }
    letter_end.set(r, rvm::tok_right(token));
    int k = 0;
    for (const Text& letter : u.letters) {
      if (r.token_named(token, letter)) {
        r.call(*rules[k], letter_beg, letter_end);
        break;
      }
      ++k;
    }
    r.call(u.del_extra_syncs, letter_beg);
    if (same_place(r, letter_end.get(), u.root_end.get(r), u.inp)) return;
    letter_beg.set(r, letter_end.get());
  }
}

// The marks of empty phone stretches at the root's start go, but a morph
// boundary's: the root's first phone starts where the root does.
void clean_root_start(rvm::Rule& r, const GenerateItalDiaphonsUses& u) {
  for (rvm::Walk walk = r.walk();; walk.step()) {
    const uint32_t start = u.root_beg.get(r);
    if (!r.on_stream(start, u.phone)) return;
    const uint32_t x = r.step(start, u.phone);
    if (x == 0 || !rvm::is_mark(x) || kept(r, u, x)) return;
    if (!r.remove_mark(u.phone, x)) return;
  }
}

// The word has a morph token of its own.
bool has_morphs(const rvm::Rule& r, const GenerateItalDiaphonsUses& u) {
  const uint32_t from = r.context(u.word_beg.get(r), u.morph), to = r.context(u.word_end.get(r), u.morph);
  return from != 0 && to != 0 && !same_place(r, from, to, u.morph) && r.token_between(from, to, u.morph);
}

bool generate_ital_diaphons(rvm::Rule& r, const GenerateItalDiaphonsUses& u) {
  const PtrVar letter_beg = r.ptr_local(), letter_end = r.ptr_local(), letter_loop_end = r.ptr_local();
  if (u.root_beg.get(r) != 0 && u.root_end.get(r) != 0 && !has_morphs(r, u)) {
    // A word no morph rule has split yet is one root: the word's edges,
    // which the driver gives the root of a word without a root morph.
    if (!has_phones(r, u, u.root_beg.get(r))) {
      convert_root(r, u, letter_beg, letter_end, letter_loop_end);
      clean_root_start(r, u);
    }
  } else if (u.root_beg.get(r) != 0) {
    u.root_beg.set(r, r.before_token(u.root_beg.get(r), u.morph));
    const uint32_t morph_loop_end = r.before_token(u.word_end.get(r), u.morph);
    for (rvm::Walk walk = r.walk(); u.root_beg.get(r) != 0; walk.step()) {
      if (same_place(r, u.root_beg.get(r), morph_loop_end, u.morph)) break;
      const uint32_t morph = r.next_token(u.root_beg.get(r), u.morph);
      if (morph == 0) break;
      if (r.token_is(morph, u.root)) {
        u.root_end.set(r, rvm::tok_right(morph));
        if (!has_phones(r, u, u.root_beg.get(r))) {
          convert_root(r, u, letter_beg, letter_end, letter_loop_end);
          clean_root_start(r, u);
        }
      }
      u.root_beg.set(r, r.last_mark(rvm::tok_right(morph), u.morph));
    }
  }
  r.call(u.del_extra_syncs, u.root_end);
  return true;
}

#define DEL_ITAL_EXTRA_SYNCS_USES(X)     \
  X(Stream, inp, "inp")                  \
  X(Stream, phone, "phone")              \
  X(Stream, morph, "morph")              \
  X(Fences, fence, "letter_walk.fence")  \
  X(Ptr, word_beg, "curr_word_beg")
RVM_USES(DelItalExtraSyncsUses, DEL_ITAL_EXTRA_SYNCS_USES);

// An empty phone stretch ends at the mark (the letter before gave no
// phone): one of its two marks goes, the one before it where the mark is
// a morph boundary (which the phones keep), else the mark itself. Nothing
// goes at the word's start.
bool del_ital_extra_syncs(rvm::Rule& r, const DelItalExtraSyncsUses& u, PtrVar sync_pos) {
  const uint32_t at = sync_pos.get();
  if (!r.on_stream(at, u.phone)) return true;
  const uint32_t word_beg = u.word_beg.get(r);
  if (word_beg != 0 && (at == word_beg || (r.on_stream(word_beg, u.phone) && r.only_marks_between(word_beg, at, u.phone)) ||
                        (r.on_stream(at, u.inp) && same_place(r, r.context(word_beg, u.inp), at, u.inp))))
    return true;
  const uint32_t prev_mark = r.step(at, u.phone, rvm::Dir::left);
  if (prev_mark == 0 || !rvm::is_mark(prev_mark)) return true;
  r.remove_mark(u.phone, r.on_stream(at, u.morph) ? prev_mark : at);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(generate_ital_diaphons, 4);
RVM_SHARED(del_ital_extra_syncs);

}  // namespace itit61::letter_rules
