echo "this file has no execute permission"
