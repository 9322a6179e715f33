/*
 * Holds the sight words as one flat sequence and copies it into each word list object. A word is
 * known by its position: index i belongs to list i / 10 + 1, so "big", which opens list 11, has
 * index 100. The text alone does not identify a word, since "way" stands both at index 78 in list
 * 8 and at index 309 in list 31. The array's size is fixed: a word too many does not compile, but
 * a word too few leaves a null pointer at the end, which cannot be copied into a string.
 */
#include "words/word_list.h"

#include <algorithm>

namespace wr {

namespace {

// The whole sequence, ten words to a list. The order fixes the lists and the voice clip of
// every word, so it never changes.
constexpr std::array<const char*, kWordCount> kSightWords = {
    // List 1
    "a", "and", "in", "is", "it", "of", "that", "the", "to", "you",
    // List 2
    "are", "as", "for", "he", "his", "I", "on", "they", "was", "with",
    // List 3
    "at", "be", "by", "from", "had", "have", "one", "or", "this", "word",
    // List 4
    "all", "but", "can", "not", "said", "we", "were", "what", "when", "your",
    // List 5
    "an", "do", "each", "how", "if", "she", "then", "there", "use", "which",
    // List 6
    "about", "many", "other", "out", "so", "them", "their", "these", "up", "will",
    // List 7
    "has", "her", "him", "into", "like", "look", "make", "some", "time", "would",
    // List 8
    "could", "go", "more", "no", "number", "people", "see", "two", "way", "write",
    // List 9
    "been", "call", "find", "first", "my", "now", "oil", "than", "water", "who",
    // List 10
    "come", "day", "did", "down", "get", "long", "made", "may", "over", "part",
    // List 11
    "big", "help", "let", "me", "new", "old", "our", "run", "too", "yes",
    // List 12
    "am", "blue", "came", "eat", "here", "jump", "must", "ran", "soon", "went",
    // List 13
    "ate", "away", "black", "funny", "little", "play", "red", "three", "where", "yellow",
    // List 14
    "brown", "four", "good", "please", "pretty", "ride", "saw", "under", "want", "white",
    // List 15
    "after", "again", "any", "fly", "just", "live", "open", "put", "say", "well",
    // List 16
    "ask", "both", "cold", "every", "give", "know", "once", "stop", "thank", "walk",
    // List 17
    "best", "does", "five", "going", "off", "round", "take", "think", "us", "wish",
    // List 18
    "buy", "cut", "got", "hold", "its", "pick", "sit", "tell", "upon", "work",
    // List 19
    "carry", "draw", "fast", "gave", "hot", "keep", "pull", "six", "ten", "wash",
    // List 20
    "always", "box", "car", "doll", "goes", "far", "leg", "sun", "those", "why",
    // List 21
    "ball", "cow", "dog", "egg", "fish", "hill", "hurt", "man", "pig", "try",
    // List 22
    "around", "because", "better", "clean", "don't", "drink", "green", "read", "sing", "very",
    // List 23
    "before", "bring", "done", "eight", "fall", "found", "grow", "kind", "right", "sleep",
    // List 24
    "full", "laugh", "much", "myself", "never", "only", "seven", "show", "today", "warm",
    // List 25
    "baby", "coat", "door", "farm", "girl", "home", "light", "own", "shall", "together",
    // List 26
    "apple", "bed", "cake", "duck", "feet", "grass", "hand", "paper", "small", "start",
    // List 27
    "back", "cat", "eye", "father", "game", "kitty", "milk", "nest", "rain", "school",
    // List 28
    "bear", "birthday", "chair", "farmer", "garden", "horse", "letter", "men", "party", "ring",
    // List 29
    "bell", "chicken", "fire", "goodbye", "head", "money", "night", "rabbit", "seed", "table",
    // List 30
    "bird", "corn", "floor", "ground", "name", "picture", "song", "thing", "watch", "wood",
    // List 31
    "boat", "bread", "children", "flower", "house", "mother", "robin", "sister", "toy", "way",
    // List 32
    "boy", "Christmas", "morning", "Santa Claus", "sheep", "squirrel", "stick", "top", "tree",
    "window",
    // List 33
    "aunt", "brother", "dad", "friend", "mom", "shoe", "snow", "street", "uncle", "wind"};

}  // namespace

// The constructor calls this, so the words are in place before any other method can run.
void WordList::SetAllSightWords() {
    // The first entry stands for the whole array. In a new object it is an empty string, so the
    // copy runs; a later call finds "a" and returns at once. A change to another entry therefore
    // goes unnoticed here and is not undone. If the sequence began with a different word, this
    // test would have to name it, or every call would copy again.
    if (SightWords[0] == "a") return;
    // Both arrays have kWordCount entries, so the copy fills the target exactly. Each literal
    // becomes a string of the object's own.
    std::copy(kSightWords.begin(), kSightWords.end(), SightWords.begin());
}

}  // namespace wr
