# Filled in by the solver's own change.
