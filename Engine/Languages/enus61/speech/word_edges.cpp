// The phones of a word by the word next to it: a final t or d flapped
// before a vowel of the next word, the h of a destressed function word
// dropped, the reductions of destressed function words, and the glottal
// onset of a word that begins with a vowel.
#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_scan.h"

namespace enus61::speech {

namespace {
// Over the view of the body it serves: a method reads only the handles it
// names (word, level, phone, phrase), which that body then lists.
template <class U>
struct Edge {
  rvm::Rule& r;
  const U& u;
  // The word token that starts at the mark, and its stress level.
  uint32_t word_at(uint32_t mark) const {
    if (mark == 0) return 0;
    const uint32_t t = r.step(mark, u.word);
    return rvm::is_token(t) ? t : 0;
  }
  int16_t level_at(uint32_t mark) const {
    const uint32_t t = word_at(mark);
    if (t == 0) return 0;
    return pvv::load<int16_t>(rvm::tok_data(t), rvm::stream_decl(u.word)->field_offsets[u.level.field]);
  }
  bool word_is(uint32_t mark, const rvm::use::Value& v) const {
    const uint32_t t = word_at(mark);
    return t != 0 && rvm::tok_data(t)[rvm::stream_decl(u.word)->field_offsets[v.field]] == v.value;
  }
  // The phone right after (before) a mark, across marks.
  template <class P>
  bool after(const P& p) const { return r.scan(p, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone); }
  template <class P>
  bool before(const P& p) const { return r.scan(p, u.phone, rvm::leftwards, rvm::unfenced) && r.token_next(u.phone); }
  // The tokens from p on spell the literal and end at q.
  template <class P>
  bool phrase_edge(const P& p) const { return r.scan(p, u.phrase, rvm::rightwards, rvm::unfenced); }
  // The phone between a and b becomes the literal's phone.
  template <class P, class Q>
  void replace(const P& a, const Q& b, const rvm::use::Text& t) const {
    r.erase_between_marks(u.phone, a.get(r), b.get(r));
    r.insert(t, a, b);
  }
};
// Spelt out for compilers that deduce no aggregate's arguments.
template <class U>
Edge(rvm::Rule&, const U&) -> Edge<U>;
}  // namespace

// delete_h_of_funct_word(ws, h_end, we): the h of a destressed function
// word goes, the vowel after it taking its time.
#define DELETE_H_USES(X)                         \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Field, level, "word.stress_level")           \
  X(Value, hav, "word.subcat=hav")               \
  X(Set, h_words, "h_function_words")            \
  X(Short, no_stress, "no_stress")               \
  X(Short, reduced_aux, "reduced_aux_stress")    \
  X(Rule, from_right, "delete_phone_from_right")
RVM_USES(DeleteHUses, DELETE_H_USES);

bool delete_h_of_funct_word(rvm::Rule& r, const DeleteHUses& u, rvm::PtrVar ws, rvm::PtrVar h_end, rvm::PtrVar we) {
  const Edge e{r, u};
  const int16_t level = e.level_at(ws.get());
  if (level >= u.no_stress.get(r)) return false;
  const bool listed = r.in_set(u.h_words, u.inp, ws, we);
  if (!listed && !(e.word_is(ws.get(), u.hav) && level == u.reduced_aux.get(r))) return false;
  r.call(u.from_right, ws, h_end);
  return true;
}
RVM_SHARED(delete_h_of_funct_word);

// word_final_flap(ws, we, nws, nwe): a final t or d after a vowel, r or a
// glide becomes a flap before a vowel of the next word, or before its h
// when the h goes.
#define WORD_FINAL_FLAP_USES(X)               \
  X(Stream, phone, "phone")                   \
  X(Value, vow, "phone.class=vow")            \
  X(Value, glide, "phone.class=glide")        \
  X(Value, name_t, "phone.name=t")            \
  X(Value, name_d, "phone.name=d")            \
  X(Value, name_r, "phone.name=r")            \
  X(Value, name_h, "phone.name=h")            \
  X(Value, ghost_t, "phone.diaph_ghost=+t")   \
  X(Value, ghost_d, "phone.diaph_ghost=+d")   \
  X(Value, after_h, "phone.after=h")          \
  X(Text, flap, "speech.phone_F")             \
  X(Ptr, phone_start, "phone_start_ptr")      \
  X(Rule, delete_h, "delete_h_of_funct_word")
RVM_USES(WordFinalFlapUses, WORD_FINAL_FLAP_USES);

bool word_final_flap(rvm::Rule& r, const WordFinalFlapUses& u, rvm::PtrVar, rvm::PtrVar we, rvm::PtrVar nws,
                     rvm::PtrVar nwe) {
  const Edge e{r, u};
  const rvm::PtrVar h_end = r.ptr_local();
  // 1. the next word's onset
  if (!e.after(we)) return true;
  bool h = false;
  // The window of the phrase-level pass grows by a word at a time, so a
  // word is seen again after its h went: a vowel that stood after an h
  // still begins with it, and the h was decided on when it was there.
  if (r.is(u.vow) && r.is(u.after_h)) return true;
  if (!r.is(u.vow)) {
    if (!(r.is(u.name_h) && r.over_token() && r.keep_scan(h_end) && e.after(h_end) && r.is(u.vow))) return true;
    h = true;
  }
  // 2. the word's last phone and the one before it
  if (!e.before(we)) return true;
  const bool t = r.is(u.name_t), d = r.is(u.name_d);
  if (!(t || d) || !(r.over_token() && r.keep_scan(u.phone_start))) return true;
  if (!(e.before(u.phone_start) && (r.is(u.vow) || r.is(u.name_r) || r.is(u.glide)))) return true;
  // 3, 4.
  if (h && !r.call(u.delete_h, nws, h_end, nwe)) return true;
  e.replace(u.phone_start, we, u.flap);
  r.mark(t ? u.ghost_t : u.ghost_d, u.phone_start, we);
  return true;
}
RVM_SHARED_LOCALS(word_final_flap, 2);

// eng_funct_phrs_lvl_rules(ws, we): the reductions of a destressed
// function word by its shape and the word after it.
#define FUNCT_PHRASE_USES(X)                   \
  X(Stream, phone, "phone")                    \
  X(Stream, inp, "inp")                        \
  X(Stream, word, "word")                      \
  X(Stream, syllable, "syllable")              \
  X(Stream, phrase, "inton_phr")               \
  X(Field, level, "word.stress_level")         \
  X(Field, stress, "phone.stress")             \
  X(Value, vow, "phone.class=vow")             \
  X(Value, glide, "phone.class=glide")         \
  X(Value, red, "phone.manner_of_artic=red")   \
  X(Value, pal, "phone.place_of_artic=pal")    \
  X(Value, alv, "phone.place_of_artic=alv")    \
  X(Value, vel, "phone.place_of_artic=vel")    \
  X(Value, name_t, "phone.name=t")             \
  X(Value, name_d, "phone.name=d")             \
  X(Value, ghost_t, "phone.diaph_ghost=+t")    \
  X(Value, after_h, "phone.after=h")           \
  X(Value, indef, "word.subcat=indef")         \
  X(Text, flap, "speech.phone_F")              \
  X(Text, pair, "speech.phone_A_n")            \
  X(Text, onset, "speech.phone_D")             \
  X(Text, prevocalic, "speech.phone_i")        \
  X(Text, reduced, "speech.phone_x")           \
  X(Text, reduced_alt, "speech.phone_X")       \
  X(Text, letters, "speech.letters_to")        \
  X(Text, letter, "speech.letter_o")           \
  X(Text, letter_before_1, "speech.letter_d")  \
  X(Text, letter_before_2, "speech.letter_g")  \
  X(Streams, syll, "speech.primary_stress")    \
  X(Field, syll_value, "syllable.name")        \
  X(Ptr, sent_start, "sent_start_ptr")         \
  X(Short, dialect, "dialect")                 \
  X(Short, us, "dialect_us")                   \
  X(Short, no_stress, "no_stress")             \
  X(Rule, from_left, "delete_phone_from_left")
RVM_USES(FunctPhraseUses, FUNCT_PHRASE_USES);

bool eng_funct_phrs_lvl_rules(rvm::Rule& r, const FunctPhraseUses& u, rvm::PtrVar ws, rvm::PtrVar we) {
  const Edge e{r, u};
  const rvm::PtrVar mid = r.ptr_local(), last = r.ptr_local();
  const bool us = u.dialect.get(r) == u.us.get(r);
  // 0.
  if (e.level_at(ws.get()) >= u.no_stress.get(r)) return false;
  // 1. a final d dropped inside the phrase ("and")
  if (!r.same(ws, u.sent_start) && r.scan(ws, u.phone, rvm::rightwards, rvm::unfenced) && r.text(u.pair) &&
      r.keep_scan(mid) && e.after(mid) && r.is(u.name_d) && r.over_token() && r.at(we)) {
    if (!e.phrase_edge(we)) {
      r.call(u.from_left, mid, we);
      return true;
    }
  }
  // A vowel that an h stood before is no vowel onset of the next word
  // (the h went in an earlier turn of the growing window).
  // 2. a two-phone word whose vowel is full before a vowel and reduced
  // elsewhere ("the")
  if (r.scan(ws, u.phone, rvm::rightwards, rvm::unfenced) && r.text(u.onset) && r.keep_scan(mid) && e.after(mid) &&
      (r.text(u.reduced) || (e.after(mid) && r.is(u.red) && r.over_token())) && r.at(we)) {
    if (e.phrase_edge(we)) return false;
    if (e.after(we) && r.is(u.vow) && !r.is(u.after_h))
      e.replace(mid, we, u.prevocalic);
    else if (us)
      e.replace(mid, we, u.reduced);
    return true;
  }
  if (!us) return true;
  // 3. a two-letter word ("to", "do", "go"): its vowel reduced, unless a
  // stressed vowel or an indefinite article follows
  auto spelled = [&](std::initializer_list<const rvm::use::Text*> parts) {
    if (!r.scan(ws, u.inp, rvm::rightwards, rvm::unfenced)) return false;
    for (const rvm::use::Text* t : parts)
      if (!r.text(*t)) return false;
    return r.at(we);
  };
  const bool two_letters =
      spelled({&u.letters}) || spelled({&u.letter_before_1, &u.letter}) || spelled({&u.letter_before_2, &u.letter});
  if (!two_letters) return true;
  if (!(e.before(we) && r.over_token() && r.keep_scan(last))) return true;
  if (e.phrase_edge(we)) return true;
  if (e.after(we) && r.is(u.vow) && !r.is(u.after_h)) {
    // the next word and its first syllable
    const bool indef = r.scan(we, u.word, rvm::rightwards, rvm::unfenced) && r.token_next(u.word) &&
                       r.is(u.indef);
    const uint8_t* v = u.syll.data();
    const int16_t blocking = static_cast<int16_t>(v[0] | v[1] << 8);
    // the first syllable after the word's end
    const rvm::PtrVar syll = r.ptr_local();
    r.load_left(we);
    const bool found = r.left_to_context_if_any(u.syllable, rvm::rightwards);
    if (found) r.keep_left(syll);
    const bool blocked = indef || (found && r.scan(syll, u.syllable, rvm::rightwards, rvm::unfenced) &&
                                   r.token_next(u.syllable) && r.field_eq(u.syll_value, blocking));
    if (!blocked) e.replace(last, we, u.reduced);
  } else if (e.after(we) && (r.is(u.pal) || r.is(u.alv) || r.is(u.vel))) {
    e.replace(last, we, u.reduced_alt);
  } else {
    e.replace(last, we, u.reduced);
  }
  // 4. its t flapped after a stressed vowel or glide of the word before
  const rvm::PtrVar t_end = r.ptr_local();
  if (e.after(ws) && r.is(u.name_t) && r.over_token() && r.keep_scan(t_end) && e.before(ws) &&
      (r.is(u.vow) || r.is(u.glide)) && r.field_eq(u.stress, 1)) {
    e.replace(ws, t_end, u.flap);
    r.mark(u.ghost_t, ws, t_end);
  }
  return true;
}
RVM_SHARED_LOCALS(eng_funct_phrs_lvl_rules, 5);

// do_word_initial_creak(ws): a word that begins with a vowel gets a
// glottal onset after the same vowel, after the phone that calls for one,
// at the sentence's start, and after a reduced vowel when it is stressed.
#define INITIAL_CREAK_USES(X)            \
  X(Stream, phone, "phone")              \
  X(Stream, word, "word")                \
  X(Field, level, "word.stress_level")   \
  X(Field, stress, "phone.stress")       \
  X(Value, vow, "phone.class=vow")       \
  X(Value, glot, "phone.after=glot")     \
  X(Value, after_h, "phone.after=h")     \
  X(Text, reduced, "speech.phone_x")     \
  X(Text, reduced_alt, "speech.phone_X") \
  X(Text, creak_prev, "speech.pause")    \
  X(Ptr, sent_start, "sent_start_ptr")   \
  X(Short, no_stress, "no_stress")
RVM_USES(InitialCreakUses, INITIAL_CREAK_USES);

bool do_word_initial_creak(rvm::Rule& r, const InitialCreakUses& u, rvm::PtrVar ws) {
  const Edge e{r, u};
  const rvm::PtrVar end = r.ptr_local();
  // A vowel that an h stood before does not begin its word (the h went in
  // an earlier turn of the growing window).
  if (!(e.after(ws) && r.is(u.vow) && !r.is(u.after_h))) return false;
  // The first vowel's name, to compare with the phone before the word.
  const bool same_vowel = [&] {
    if (!e.before(ws) || !r.is(u.vow)) return false;
    const uint32_t before = r.token_at_scan(u.phone);
    if (!e.after(ws)) return false;
    const uint32_t vowel = r.token_at_scan(u.phone);
    const uint16_t name = rvm::stream_decl(u.phone)->field_offsets[0];
    return before != 0 && vowel != 0 && rvm::tok_data(before)[name] == rvm::tok_data(vowel)[name];
  }();
  const bool glot = same_vowel || (e.before(ws) && r.text(u.creak_prev)) || r.same(ws, u.sent_start) ||
                    ((e.before(ws) && (r.text(u.reduced_alt) || (e.before(ws) && r.text(u.reduced)))) &&
                     e.after(ws) && r.field_eq(u.stress, 1) && e.level_at(ws.get()) >= u.no_stress.get(r));
  if (!glot) return false;
  if (!(e.after(ws) && r.over_token() && r.keep_scan(end))) return false;
  r.mark(u.glot, ws, end);
  return true;
}
RVM_SHARED_LOCALS(do_word_initial_creak, 2);

}  // namespace enus61::speech
