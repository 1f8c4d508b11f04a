#!/bin/sh
# Strips an installed binary as Debian's dh_strip does: the symbols, and the
# .comment and .note sections, which only name the compiler and tools.
exec strip --remove-section=.comment --remove-section=.note "$@"
