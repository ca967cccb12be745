// The linking elements at a cut: an -s-, -es-, -er- or -en- between two
// parts belongs to the first part or begins the second, and the cut moves
// behind it when it belongs to the first; the stem's own linking s cut as
// an inflection; and the pseudo morphs, letter sequences that are one
// root with a syllable boundary of their own inside.
#include "Engine/Languages/dede61/compounds/compounds.h"

namespace dede61::compounds {
namespace {

using rvm::PtrVar;

// A part from `from` to an end between `first` and the fence, nearest end
// first, is in the set.
bool part_in(const Seam& w, const rvm::use::Set& set, int from, int first, int fence) {
  for (int p = first; p <= fence; ++p)
    if (w.in(set, from, p)) return true;
  return false;
}

#define HANDLE_S_USES(X)               \
  X(Value, vow, "inp.letter_type=vow") \
  X(Text, S, "linking.s")              \
  X(Text, ch, "linking.ch")            \
  X(Set, s_parts, "words.set_186")     \
  DEDE61_SEAM_USES(X)
RVM_USES(HandleSUses, HANDLE_S_USES);

// An s after the cut joins the first part unless a vowel ends that part
// (Ehe-stand), the s begins sch, or a second part in s begins there.
bool handle_s(rvm::Rule& r, const HandleSUses& u, PtrVar cut) {
  const SpanSeam sp = cut_seam(r, u, cut.get());
  const Seam& w = sp.seam;
  const int c = sp.s;
  if (!w.letter(c, u.S)) return false;
  if (w.is(c - 1, u.vow) || w.begins(c + 1, u.ch)) return true;
  if (part_in(w, u.s_parts, c, c + 4, w.region_end(c))) return true;
  return cut.set(r, w.mark(c + 1));
}

}  // namespace

RVM_SHARED(handle_s);

namespace {

#define HANDLE_ES_USES(X)                   \
  X(Text, S, "linking.s")                   \
  X(Text, es, "linking.es")                 \
  X(Set, es_parts, "words.set_187")         \
  X(Rule, one_syllable, "one_ger_syllable") \
  DEDE61_SEAM_USES(X)
RVM_USES(HandleEsUses, HANDLE_ES_USES);

// An es after the cut joins a first part of one syllable (Tag-es-zeit)
// unless the first part ends in s or a second part in es begins there.
bool handle_es(rvm::Rule& r, const HandleEsUses& u, PtrVar start, PtrVar cut) {
  const SpanSeam sp = cut_seam(r, u, cut.get());
  const Seam& w = sp.seam;
  const int c = sp.s;
  if (!w.begins(c, u.es)) return false;
  const int link_end = c + u.es.count;
  if (w.letter(c - 1, u.S)) return true;
  if (!r.call(u.one_syllable, start, cut)) return true;
  const int fence = w.region_end(c);
  if (link_end < fence && part_in(w, u.es_parts, c, c + 3, fence)) return true;
  return cut.set(r, w.mark(link_end));
}

}  // namespace

RVM_SHARED(handle_es);

namespace {

#define HANDLE_ER_USES(X)           \
  X(Text, er, "compound.E")         \
  X(Set, er_parts, "words.set_189") \
  DEDE61_SEAM_USES(X)
RVM_USES(HandleErUses, HANDLE_ER_USES);

// An er after the cut joins the first part when the first part with it is
// a listed plural (Kinder-, Bilder-).
bool handle_er(rvm::Rule& r, const HandleErUses& u, PtrVar cut) {
  const SpanSeam sp = cut_seam(r, u, cut.get());
  const Seam& w = sp.seam;
  const int c = sp.s;
  if (!w.begins(c, u.er)) return true;
  const int link_end = c + u.er.count;
  for (int probe = c - 3; probe >= w.region_start(c); --probe)
    if (w.in(u.er_parts, probe, link_end)) return cut.set(r, w.mark(link_end));
  return true;
}

}  // namespace

RVM_SHARED(handle_er);

namespace {

#define HANDLE_EN_USES(X)                                \
  X(Value, con, "inp.letter_type=con")                   \
  X(Text, en, "linking_en.en")                           \
  X(Text, M, "linking_en.M")                             \
  X(Text, K, "linking_en.K")                             \
  X(Set, second_parts, "words.set_184")                  \
  X(Set, en_s_parts, "words.set_185")                    \
  X(Set, en_parts, "words.set_188")                      \
  X(Rule, possible_initial, "possible_initial_compound") \
  X(Rule, legal_initial, "ger_legal_initial_cons")       \
  DEDE61_SEAM_USES(X)
RVM_USES(HandleEnUses, HANDLE_EN_USES);

// Where a cut next to an en falls: behind an en that links (Sonnen-schein),
// in front of one that begins the second part, or where it was.
bool handle_en(rvm::Rule& r, const HandleEnUses& u, PtrVar p1, PtrVar p2) {
  const SpanSeam sp = cut_seam(r, u, p2.get());
  const Seam& w = sp.seam;
  const int c = sp.s;
  const int fence = w.region_end(c);
  const PtrVar at = r.ptr_local();
  const auto place_at = [&](int k) { return at.set(r, w.mark(k)); };
  const auto move_if_possible = [&](int k) {
    place_at(k);
    if (r.call(u.possible_initial, p1, at)) p2.set(r, at.get());
    return true;
  };
  if (w.begins(c, u.en)) {
    const int n = c + u.en.count;
    bool only_cons = true;
    for (int k = n; k < fence; ++k) only_cons = only_cons && w.is(k, u.con);
    if (fence - n < 3 && only_cons) return true;
    if (part_in(w, u.en_parts, c, n + 4, fence)) return true;
    if (n >= fence || !w.letter(n, u.K)) return p2.set(r, w.mark(n));
    place_at(n);
    if (!r.call(u.legal_initial, at)) return true;
    if (part_in(w, u.second_parts, n, n + 4, fence)) return p2.set(r, w.mark(n));
    return true;
  }
  if (!w.ends(c, u.M)) return true;
  const int v = c - u.M.count;
  if (fence - c >= 3 && part_in(w, u.en_parts, v, c + 3, fence)) return move_if_possible(v);
  if (!w.letter(c, u.K)) return true;
  const int k_end = c + 1;
  const int first = w.place(p1.get());
  if (w.in(u.en_s_parts, first, k_end)) return move_if_possible(k_end);
  if (r.call(u.legal_initial, p2)) return true;
  return move_if_possible(v);
}

}  // namespace

RVM_SHARED_LOCALS(handle_en, 6);

namespace {

#define STRIP_LINKING_S_USES(X)           \
  X(Ptr, stem_end, "root_end")            \
  X(Text, S, "linking.s")                 \
  X(Text, au, "strip_linking_s.au")       \
  X(Rule, inflections, "ger_inflections") \
  DEDE61_SEAM_USES(X)
RVM_USES(StripLinkingSUses, STRIP_LINKING_S_USES);

// A stem's final s is cut as a linking inflection unless it ends au-s or
// ss, where it is the stem's own (Haus, Fluss).
bool strip_linking_s(rvm::Rule& r, const StripLinkingSUses& u) {
  const SpanSeam sp = cut_seam(r, u, u.stem_end.get(r));
  const Seam& w = sp.seam;
  const int e = sp.s;
  if (e <= w.region_start(e) || !w.letter(e - 1, u.S)) return false;
  const int s = e - 1;
  if (w.ends(s, u.au) || w.letter(s - 1, u.S)) return false;
  const PtrVar at = r.ptr_local();
  at.set(r, w.mark(s));
  r.call(u.inflections, at, u.stem_end);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(strip_linking_s, 6);

namespace {

#define PSEUDO_MORPHS_USES(X)                \
  X(Stream, syllable, "syllable")            \
  X(Dictionary, pseudo, "ger_pseudo_morphs") \
  X(Action, root, "ger_pseudo_morphs:root")  \
  X(Text, root_morph, "pseudo_morph.root")
RVM_USES(PseudoMorphsUses, PSEUDO_MORPHS_USES);

// A listed letter sequence is one root with a syllable boundary where the
// entry says (The|ater, Mu|seum).
bool ger_pseudo_morphs(rvm::Rule& r, const PseudoMorphsUses& u, PtrVar a, PtrVar b) {
  const PtrVar boundary = r.ptr_local();
  boundary.set(r, 0u);
  const int32_t code = r.lookup(u.pseudo, a, b, boundary);
  if (code < 0 || code != u.root) return false;
  if (boundary.get() != 0) r.add_mark(u.syllable, boundary);
  return r.insert(u.root_morph, a, b);
}

}  // namespace

RVM_SHARED_LOCALS(ger_pseudo_morphs, 2);

}  // namespace dede61::compounds
