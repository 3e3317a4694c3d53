#!
this file names no interpreter
